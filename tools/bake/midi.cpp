/*
 * Walks a MIDI file's chunks to learn its tempo changes and its last tick. The constructor does
 * all the parsing; Seconds and WithTail then only read what it gathered. Tempos from all tracks go
 * into one map, since they hold for the whole piece.
 */
#include "midi.h"

#include <cmath>

#include "common.h"

namespace {

constexpr size_t kHeaderBytes = 14;
constexpr uint8_t kMeta = 0xff, kTempo = 0x51;

// Reads a big-endian number: 01 E0 gives 480. Reading past the end throws.
uint32_t Fixed(const std::string& bytes, size_t at, int count) {
  uint32_t value = 0;
  for (int i = 0; i < count; ++i) value = value << 8 | static_cast<uint8_t>(bytes.at(at + i));
  return value;
}

// Seven bits to a byte; the top bit says that another follows.
uint32_t Variable(const std::string& bytes, size_t& at) {
  // For example, 83 60 gives 3 * 128 + 96 = 480.
  uint32_t value = 0, byte = 0;
  do {
    byte = Fixed(bytes, at++, 1);
    value = value << 7 | (byte & 0x7f);
  } while ((byte & 0x80) != 0);
  return value;
}

}  // namespace

Midi::Midi(std::string bytes) : bytes_(std::move(bytes)) {
  if (!bytes_.starts_with("MThd")) throw Fault("the score gave no music");
  ticksPerQuarter_ = Fixed(bytes_, 12, 2);
  for (size_t at = kHeaderBytes; at < bytes_.size();) {
    // A chunk is a four-byte tag, a four-byte length and its body.
    const size_t end = at + 8 + Fixed(bytes_, at + 4, 4);
    ReadTrack(at + 8, end);
    at = end;
  }
}

// abc2midi puts a track's end and its tempo changes a few ticks late.
uint32_t Midi::OnTheBeat(uint32_t tick) const {
  const uint32_t sixteenth = std::max(1u, ticksPerQuarter_ / 4);
  // With 480 ticks to a quarter the grid is 120, so tick 1923 becomes 1920.
  return (tick + sixteenth / 2) / sixteenth * sixteenth;
}

void Midi::ReadTrack(size_t at, size_t end) {
  uint32_t tick = 0, status = 0;
  while (at < end) {
    tick += Variable(bytes_, at);
    // A byte below 0x80 is already data: the event reuses the previous status.
    if (Fixed(bytes_, at, 1) >= 0x80) status = Fixed(bytes_, at++, 1);
    if (status < 0xf0) {
      // Program changes and channel pressure carry one data byte, the other channel events two.
      at += (status & 0xe0) == 0xc0 ? 1 : 2;
      continue;
    }
    // Only a meta event has a type byte, so `at` may move only after the first test holds.
    const bool tempo = status == kMeta && Fixed(bytes_, at++, 1) == kTempo;
    const uint32_t length = Variable(bytes_, at);
    if (tempo) secondsPerQuarter_[OnTheBeat(tick)] = Fixed(bytes_, at, 3) / 1e6;
    at += length;
  }
  endTick_ = std::max(endTick_, OnTheBeat(tick));
}

double Midi::Seconds() const {
  double seconds = 0;
  uint32_t until = endTick_;
  // Goes backwards, each tempo lasting until the one after it. With 480 ticks to a quarter, an end
  // at 1920, and tempos of 0.5 from 0 and 1.0 from 960, that is 2 + 1 = 3 seconds.
  for (auto tempo = secondsPerQuarter_.rbegin(); tempo != secondsPerQuarter_.rend(); ++tempo) {
    if (tempo->first >= until) continue;
    seconds += tempo->second * (until - tempo->first) / ticksPerQuarter_;
    until = tempo->first;
  }
  return seconds;
}

std::string Midi::WithTail(double seconds) const {
  const uint32_t tick = endTick_ + std::lround(seconds / secondsPerQuarter_.rbegin()->second * ticksPerQuarter_);
  std::string events;
  // The new track starts at tick 0, so its first delta spans the whole piece. Always four bytes,
  // it holds up to 28 bits.
  for (int shift = 21; shift > 0; shift -= 7) events += static_cast<char>(tick >> shift | 0x80);
  events += static_cast<char>(tick & 0x7f);
  events.append("\xb0\x40\x00\x00\xff\x2f\x00", 7);  // pedal up, end of track

  std::string bytes = bytes_;
  bytes[9] = 1;  // tracks play together
  ++bytes[11];
  return bytes + std::string("MTrk\0\0\0", 7) + static_cast<char>(events.size()) + events;
}
