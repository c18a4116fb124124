// A screen that fills one of the home menu's tabs. The menu tells it of the tabs' switches and passes it the back key,
// without knowing what it is.
#pragma once

class MenuPage {
 public:
  // The player leaves its tab for another.
  virtual void OnTabLeft() {}
  // Any switch of tabs, whichever tab it was on: what it opened over the tab closes.
  virtual void OnTabsSwitch() {}
  // The menu has just switched to its tab.
  virtual void OnTabShown() {}
  // The back key closes the topmost thing it has open; false when it had nothing.
  virtual bool CloseOnTop() { return false; }

 protected:
  ~MenuPage() = default;
};
