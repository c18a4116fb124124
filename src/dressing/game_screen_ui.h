// The parts of the dressing screen that its behaviour, the tutorial and the back key refer to.
#pragma once

#include <array>

#include "dressing/categories.h"

class Accordion;
class Button;
class Canvas;
class GameInventoryBtn;
class Image;
class InventoryItemButton;
class Node;
class Popup;
class ScrollView;
class ShineBtnAnim;
class StateButton;
class Text;
class TweenAnimator;

struct GameScreenUI {
  static constexpr int kTipSlots = 8, kHairColors = 10;

  // Fills the screen's node.
  static GameScreenUI Build(Node* screen);

  Canvas* gameCanvas;

  // The side panel. Submit and Save Outfit ride on it, and undo and redo come and go with it.
  TweenAnimator* inventory;
  Button* showHideBtn;
  Node* showHideBtnArrowRT;
  Button *btn_Undo, *btn_Redo, *btn_SaveOutfit;
  StateButton* btn_Review;
  ShineBtnAnim* btn_Review_Shine;

  // What the event asks for.
  Text* eventTitle;
  Node* sidePanelAttribInfoGO;
  std::array<Image*, 3> attrib_ImgTag;
  std::array<Text*, 3> attrib_Text;
  Text* eventBonusTxt;
  Image* checkBonusIcon;
  // Gives the room of a hidden event panel to the categories.
  void ShowEventInfo(bool shown) const;

  // The tabs, and the accordion below them.
  Node* wardrobe;
  StateButton *btn_Body, *btn_Head, *btn_Aesthetics;
  Node *bodyBtns_Parent, *headBtns_Parent, *aestheticsBtns_Parent;
  Node *clothesTabLine, *headTabLine, *aestheticsTabLine;
  Accordion* accordion;
  std::array<GameInventoryBtn*, Category::kCount> inventory_Btns;
  std::array<ScrollView*, Category::kCount> scrollRects;
  std::array<Node*, Category::kFirstRecommended> emptyCategoryHints;

  TweenAnimator* inventory_ColorBtnsParent;
  std::array<Button*, kHairColors> inventory_ColorBtns;
  Node* inventory_ColorBtnHighlighter;

  Node* fashionTipsContentGO;
  Text* fashionTips_Description;
  std::array<InventoryItemButton*, kTipSlots> fashionTips_InventoryItems;
  std::array<Button*, kTipSlots> fashionTips_BuyButton, fashionTips_BuyButtonAd;
  std::array<Text*, kTipSlots> fashionTips_Price;
  // Makes the tip panel, and the view it is in, as long as the tips that are shown.
  void FitFashionTips() const;

  // The buttons around the heroine, each with the animator that slides it in and out.
  Button *fashionTips_Button, *showLegend_Button, *showStats_Button, *takeScreen_Button, *loadOutfitButton_Button,
      *share_ReturnToMenuButton, *autodress_Normal_Button, *autodress_Premium_Button;
  TweenAnimator *fashionTips_Button_Animator, *showLegend_Button_Animator, *showStats_Button_Animator,
      *takeScreen_Button_Animator, *loadOutfitButton_Button_Animator, *share_returnToMenuBtn_Tween,
      *autodress_ButtonNormal, *autodress_ButtonPremium;
  Node* legendContentRT;
  Image *showStatsEnabledIMG, *showStatsEnabledIconIMG;

  Popup* autodress_Popup;
  Text *autodress_PopupText, *autodress_PopupButton_Text;
  Button *autodress_PopupButton_Buy, *autodress_PopupButton_BuyAd, *autodress_PopupClose;
  Node *autodress_NormalArt, *autodress_PremiumArt;
};

// The wardrobe's tabs, one row each: the parts each has on the screen, and its button's look.
struct WardrobeTab {
  Category::Tab tab;
  StateButton* GameScreenUI::*button;
  Node* GameScreenUI::*column;  // its categories in the accordion
  Node* GameScreenUI::*line;    // under its button while it shows
  const char *buttonName, *columnName, *icon, *term;
};

inline constexpr std::array<WardrobeTab, 3> kWardrobeTabs{{
    {Category::Tab::Body, &GameScreenUI::btn_Body, &GameScreenUI::bodyBtns_Parent, &GameScreenUI::clothesTabLine,
     "btn_Body", "bodyBtns_Parent", "body", "TabBody"},
    {Category::Tab::Head, &GameScreenUI::btn_Head, &GameScreenUI::headBtns_Parent, &GameScreenUI::headTabLine,
     "btn_Head", "headBtns_Parent", "head", "TabHead"},
    {Category::Tab::Aesthetics, &GameScreenUI::btn_Aesthetics, &GameScreenUI::aestheticsBtns_Parent,
     &GameScreenUI::aestheticsTabLine, "btn_Aesthetics", "aestheticsBtns_Parent", "aesthetics", "TabAesthetics"},
}};
