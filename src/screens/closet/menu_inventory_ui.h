// The closet tab.
#pragma once

#include "engine/core/action.h"
#include "engine/scene/component.h"



class MenuInventoryUI : public Component {
 public:
  void Init();
  void ReloadFromInventory();
  void RescanNewTags();
  bool InfoDialogVisible() const;
  void HideInfoDialog();
  bool FilterVisible() const;
  void FilterHide();
};
