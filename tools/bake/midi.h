// The little that the bake needs of a MIDI file made from a score: how long the music is.
#pragma once

#include <cstdint>
#include <map>
#include <string>

class Midi {
 public:
  explicit Midi(std::string bytes);

  // From the first beat to the end of the last one, closing rests included.
  double Seconds() const;

  // The file with silence added, during which a synthesiser lets the last notes ring out.
  std::string WithTail(double seconds) const;

 private:
  void ReadTrack(size_t at, size_t end);
  uint32_t OnTheBeat(uint32_t tick) const;

  std::string bytes_;
  uint32_t ticksPerQuarter_ = 0;
  uint32_t endTick_ = 0;
  std::map<uint32_t, double> secondsPerQuarter_{{0, 0.5}};  // by the tick from which it holds
};
