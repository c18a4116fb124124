/*
 * Flips a setting in the player's save, applies it to the sounds or the power saver where it
 * concerns them, and animates the switch to match. One index picks both the row of kSwitches and
 * the switch's widgets.
 */
#include "engine/tween/tween.h"
#include "rules/power_saver.h"
#include "screens/settings/settings_screen.h"
#include "screens/settings/switches.h"
#include "services/game_sounds.h"
#include "ui/skin.h"

namespace {

constexpr float kFlipSeconds = 0.15f;
// From the middle of the switch to where the knob rests, a little inside either end.
constexpr float kKnobTravelUnits = SettingsScreen::kSwitchWidth / 2 - 46.7f;
constexpr Color kKnobOn = Color::Hex(0xfbe1cf), kKnobOff = Color::Hex(0xba707c);

}  // namespace

void SettingsScreen::ToggleSwitch(int index) {
  // A pointer to the member of CloudSave, so one function serves every switch and can still tell
  // them apart below.
  const auto field = kSwitches[index].field;
  const bool on = !kSwitches[index].On();
  PlayerManager::Data.*field = on;
  PlayerManager::SaveInternal();
  if (field == &CloudSave::sounds) GameSounds::SetMuteSounds(!on);
  if (field == &CloudSave::music) GameSounds::SetMuteMusic(!on);
  if (field == &CloudSave::power_saver) ReloadPowerSaver();
  SetButtonState(index, on);
}

// The knob rests at 280 / 2 - 46.7 = 93.3 units right of the middle when on, and as far left when
// off. Each running tween is killed first, so a quick second tap turns back from where things
// stand.
void SettingsScreen::SetButtonState(int index, bool on) {
  const auto tint = [](Graphic* graphic, Color color) {
    Tween(graphic).Kill();
    Tween(graphic).Color(color, kFlipSeconds).Ease(Ease::Linear);
  };
  Node* knob = switchCircleImg[index]->node;
  Tween(knob).Kill();
  Tween(knob).LocalX(on ? kKnobTravelUnits : -kKnobTravelUnits, kFlipSeconds).Ease(Ease::Linear);
  tint(switchCircleImg[index], on ? kKnobOn : kKnobOff);
  tint(switchBgImg[index], on ? Palette::kPink : Palette::kInset);
  tint(switchTextOn[index], kWhite.WithAlpha(on ? 1 : 0));
  tint(switchTextOff[index], Palette::kSoftInk.WithAlpha(on ? 0 : 1));
}
