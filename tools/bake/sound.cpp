// Scores to Ogg: abc2midi writes the notes, FluidSynth plays them, they are cut and levelled here, and SoX encodes.
#include <cmath>
#include <cstring>
#include <sstream>

#include "bake.h"
#include "midi.h"

namespace {

// Raise the number whenever this file makes something else of the same source.
constexpr const char* kRecipe = "sound 1";

constexpr const char* kSoundFont = "/usr/share/sounds/sf2/FluidR3_GM.sf2";
constexpr int kFramesPerSecond = 44100;
constexpr size_t kChannels = 2;
constexpr double kTailSeconds = 4;

// Levels are fractions of full scale.
constexpr float kMusicRms = 0.1f;
constexpr float kLimiterKnee = 0.6f;
constexpr float kLimiterCeiling = 0.89f;
constexpr float kEffectPeak = 0.5f;
constexpr float kEffectMaxRms = 0.1f;
constexpr float kAudibleShareOfPeak = 0.01f;
constexpr float kSilentPeak = 1e-4f;
constexpr double kEffectFadeSeconds = 0.06;

using Samples = std::vector<float>;  // left and right in turn

// Rounds to whole frames before doubling, so the count is always even and left and right stay
// paired: 0.06 s is 2646 frames, or 5292 samples.
size_t SampleCount(double seconds) { return std::lround(seconds * kFramesPerSecond) * kChannels; }

// An empty recording gives 0, which MakeSound then refuses as silent.
float Peak(const Samples& samples) {
  float peak = 0;
  for (float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

// Needs at least one sample, because it divides by their number. The sum is a double so that long
// pieces don't lose small squares to rounding.
float Rms(const Samples& samples) {
  double sum = 0;
  for (float sample : samples) sum += sample * sample;
  return static_cast<float>(std::sqrt(sum / samples.size()));
}

// What rings on after the last beat is heard over the first, just as if the band played the piece again.
Samples Loop(const Samples& played, double seconds) {
  Samples loop(SampleCount(seconds));
  // The index wraps round, so in a loop of 100 samples the played sample 103 is added to sample 3.
  // A piece shorter than its loop leaves zeros at the end.
  for (size_t i = 0; i < played.size(); ++i) loop[i % loop.size()] += played[i];
  // Taken before the limiter, which can only lower samples, so the final level is at most
  // kMusicRms.
  const float gain = kMusicRms / Rms(loop);
  constexpr float kHeadroom = kLimiterCeiling - kLimiterKnee;
  for (float& sample : loop) {
    sample *= gain;
    const float over = std::abs(sample) - kLimiterKnee;
    // Up to the knee nothing changes; beyond it tanh bends the excess towards the ceiling without
    // a step. A sample of 0.89 is 0.29 over, and 0.6 + 0.29 * tanh(1) makes it about 0.82.
    // copysign keeps the negative half negative.
    if (over > 0) sample = std::copysign(kLimiterKnee + kHeadroom * std::tanh(over / kHeadroom), sample);
  }
  return loop;
}

// Needs a peak above zero, which MakeSound checks first: the gain divides by it, and the search
// for the end stops at the loudest sample at the latest.
Samples Effect(Samples samples) {
  const float peak = Peak(samples);
  size_t end = samples.size();
  while (std::abs(samples[end - 1]) < peak * kAudibleShareOfPeak) --end;
  // A cut after a left sample keeps its right partner too: 7 samples become 8.
  samples.resize((end + kChannels - 1) / kChannels * kChannels);
  // The smaller gain wins, so neither limit is passed. A peak of 0.8 with an RMS of 0.2 allows
  // 0.625 and 0.5, and 0.5 is used. The RMS is measured after the cut, so trailing silence can't
  // make the sound seem quieter than it is.
  const float gain = std::min(kEffectPeak / peak, kEffectMaxRms / Rms(samples));
  // A sound shorter than twice the fade fades over its second half. At least one frame is left
  // here, so this is never zero. The factor below reaches exactly 0 at the last sample, which
  // avoids a click.
  const float fade = std::min(SampleCount(kEffectFadeSeconds), samples.size() / 2);
  for (size_t i = 0; i < samples.size(); ++i) samples[i] *= gain * std::min(1.0f, (samples.size() - 1 - i) / fade);
  return samples;
}

// Judges abc2midi by what it prints and by whether the MIDI file appeared. Effects may have bars
// of the wrong length, since they don't repeat.
Midi Compile(const fs::path& score, bool music, const fs::path& work) {
  const fs::path file = work / "score.mid";
  std::istringstream printed(Run({"abc2midi", fs::absolute(score), "-o", file}));
  for (std::string line; std::getline(printed, line);) {
    // A bar of the wrong length is only a warning to abc2midi, but it puts a loop's voices out of step.
    const bool wrongBar = music && line.find(" Bar ") != std::string::npos && line.find(" has ") != std::string::npos;
    if (line.starts_with("Error") || wrongBar) throw Fault(line);
  }
  if (!fs::exists(file)) throw Fault("the file holds no tune");
  return Midi(ReadFile(file));
}

Samples Play(const Midi& midi, const fs::path& work) {
  // The tail goes only into this copy; MakeSound takes the loop's length from the Midi itself.
  WriteFile(work / "long.mid", midi.WithTail(kTailSeconds));
  // Renders to a headerless file instead of a sound card. The rate, the float format and the
  // stereo order must agree with Samples and with what SoX is told later.
  Run({"fluidsynth", "-n", "-i", "-q", "-o", "synth.dynamic-sample-loading=1", "-o", "synth.lock-memory=0", "-r",
       std::to_string(kFramesPerSecond), "-T", "raw", "-O", "float", "-F", work / "played.raw", kSoundFont,
       work / "long.mid"});
  const std::string bytes = ReadFile(work / "played.raw");
  Samples samples(bytes.size() / sizeof(float));
  std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
  return samples;
}

Json MakeSound(const fs::path& score, bool music, const fs::path& folder) {
  const fs::path work = folder / "work";
  fs::create_directory(work);
  const Midi midi = Compile(score, music, work);
  Samples samples = Play(midi, work);
  // Must come before levelling, which divides by the peak or the RMS. Music also needs a length,
  // as Loop takes indexes modulo it.
  if (Peak(samples) < kSilentPeak || (music && midi.Seconds() <= 0)) throw Fault("the score is silent");
  samples = music ? Loop(samples, midi.Seconds()) : Effect(std::move(samples));
  WriteFile(work / "final.raw", {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float)});
  // The raw file can't describe itself, so its type, rate and channels are spelled out. -R keeps
  // SoX's random numbers the same from run to run.
  Run({"sox", "-R", "-t", "f32", "-r", std::to_string(kFramesPerSecond), "-c", std::to_string(kChannels),
       work / "final.raw", "-C", "4", folder / "sound.ogg"});
  // The folder becomes the stored result, so only sound.ogg may stay in it.
  fs::remove_all(work);
  return Json::object();
}

}  // namespace

void BakeSound(Bake& bake) {
  for (const fs::path& source : FilesUnder(bake.content / "sound", ".abc")) {
    // The path is copied into the job, while the bake is held by reference and must outlive it.
    bake.AddJob(source, [&bake, source] {
      const std::string name = StemUnder(bake.content, source);
      const bool music = name.starts_with("sound/music/");
      // The kind is part of the key because the same score gives different sound as music and as
      // an effect.
      const std::string recipe = std::string(kRecipe) + (music ? " music\n" : " effect\n") + ReadFile(source);
      const auto stored = bake.store.Get(recipe, [&](const fs::path& to) { return MakeSound(source, music, to); });
      bake.output.Link(name + ".ogg", stored.folder / "sound.ogg");
    });
  }
}
