// The runway on which a submitted outfit is judged: lights sweep, cameras flash, and the judges raise their three
// scores one after the other.
#pragma once

#include <array>
#include <string>

#include "data/enums.h"
#include "engine/core/action.h"
#include "engine/scene/component.h"
#include "engine/scene/task.h"

class CanvasGroup;
class Image;
class Particles;
class Text;

class NewResult : public Component {
 public:
  // Hidden, over all of `screen`. The stage is drawn behind the heroine, and the rest in front of her.
  static NewResult* Build(Node* screen);

  CanvasGroup* cg = nullptr;
  std::array<Text*, 3> scoreText{};

  // Shows the last rating. `onComplete` runs a moment after the third score.
  void ShowResult(const std::string& eventName, std::array<EventItemAttribute, 3> attributes, Action onComplete);
  void FadeOut();
  void HideAtOnce();

 private:
  Task Reveal(Action onComplete);
  void StartLights();
  void RestLights();

  // The name and the attributes, which make way for the top bar and the rewards.
  CanvasGroup* captions_ = nullptr;
  Text* eventNameText = nullptr;
  std::array<Image*, 3> topColorOrnamentsIMG{}, topOrnamentIcon{}, lights{};
  std::array<Text*, 3> topOrnamentText{};
  std::array<Node*, 3> singleScoreHolderRT{};
  std::array<Particles*, 3> scoreSparks{};
  // The cameras' flashes on both sides, and the glitter.
  std::array<Particles*, 3> ps{};
};
