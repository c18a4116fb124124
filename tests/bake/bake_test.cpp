// Runs the real bake on small sources and reads what it wrote.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <png.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "support/folders.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;

// Front covers x 20 to 80 and y -640 to -540, back x -100 to 100 and y -600 to -560. The mask line
// runs 160 to the left and 120 down, so it is 200 long. The expected sizes and offsets below
// follow from these.
constexpr const char* kHat = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-350 -700 700 1600">
<g id="back" data-depth="0.2"><rect x="-100" y="-600" width="200" height="40" fill="#0000ff"/></g>
<g id="front" data-depth="-0.3"><rect x="20" y="-640" width="60" height="100" fill="#ff0000" opacity="0.5"/></g>
<line id="hair-mask" x1="90" y1="-600" x2="-70" y2="-480"/></svg>)";

// Both records share one drawing, and only the second repaints it. Its palette maps red to blue
// and blue to green, so a repaint done one colour after the other would show.
constexpr const char* kHatRecords = R"([
{"recordType": "WearableHead", "ID": 11, "name": "Red Cap", "title": "Cap", "colourway": "Red", "drawing": "hat/cap"},
{"recordType": "WearableHead", "ID": 12, "name": "Blue Cap", "title": "Cap", "colourway": "Blue", "drawing": "hat/cap",
 "palette": {"#ff0000": "#0000ff", "#0000ff": "#00ff00"}}])";

constexpr const char* kPanel = R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20" data-density="0.5"
data-border="1 2 3 4"><rect width="40" height="20" fill="#ffffff"/></svg>)";

// Runs a shell command and returns what it wrote to its standard output; the status is that of
// pclose, where 0 means success.
std::string Capture(const std::string& command, int& status) {
  FILE* pipe = popen(command.c_str(), "r");
  std::string printed;
  char block[4096];
  while (const size_t count = fread(block, 1, sizeof block, pipe)) printed.append(block, count);
  status = pclose(pipe);
  return printed;
}

// Has sox write raw 32-bit floats to the pipe. They are copied out of the string, as its bytes
// need not be aligned for floats. Without effects the channels stay interleaved.
std::vector<float> Decode(const fs::path& sound, const std::string& soxEffects = "") {
  int status = 0;
  const std::string bytes = Capture("sox '" + sound.string() + "' -t f32 - " + soxEffects, status);
  std::vector<float> samples(bytes.size() / sizeof(float));
  std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
  return samples;
}

// Drops the program's name and its folder: /b/bin/x gives /b.
fs::path BuildFolder() { return fs::read_symlink("/proc/self/exe").parent_path().parent_path(); }

// Gives each test a folder of its own, with the sources in content, the results in baked and a
// cache beside them, so a second Bake in one test sees what the first one left.
class BakeTest : public testing::Test {
 protected:
  void Put(const std::string& name, const std::string& text) {
    const fs::path file = folder.Path() / "content" / name;
    fs::create_directories(file.parent_path());
    // The unnamed stream closes at the end of the statement, so the bake finds the whole text.
    std::ofstream(file) << text;
  }

  void PutHat() {
    Put("art/wardrobe/hat/cap.svg", kHat);
    Put("records/Wearables/Hats/cap.json", kHatRecords);
  }

  // Runs the program inside the test's folder, which makes content, the target and cache relative
  // to it. Error output joins the normal output in printed, where the tests look for reasons and
  // for silence.
  bool Bake(const std::string& into = "baked", const std::string& sharedCache = "") {
    const fs::path program = BuildFolder() / "bin/zovastyle-bake";
    int status = 0;
    printed = Capture(fmt::format("cd '{}' && ZOVASTYLE_BAKE_CACHE={} '{}' content {} cache 2>&1",
                                  folder.Path().string(), sharedCache, program.string(), into),
                      status);
    return status == 0;
  }

  fs::path Baked(const std::string& name) { return folder.Path() / "baked" / name; }
  json Read(const std::string& name) { return json::parse(std::ifstream(Baked(name))); }

  std::vector<int> MiddlePixel(const std::string& sprite) {
    png_image image{.version = PNG_IMAGE_VERSION};
    // An unreadable picture gives an empty list, which fails the comparison at the caller.
    if (png_image_begin_read_from_file(&image, Baked("sprites/" + sprite + ".png").c_str()) == 0) return {};
    image.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> bytes(PNG_IMAGE_SIZE(image));
    png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr);
    // Rows follow one another with 4 bytes a pixel: for 128 by 208 the middle starts at byte 4 *
    // (104 * 128 + 64) = 53,504.
    const uint8_t* pixel = &bytes[size_t{4} * (image.height / 2 * image.width + image.width / 2)];
    return {pixel, pixel + 4};
  }

  // One channel.
  std::vector<float> Listen(const std::string& name) { return Decode(Baked(name), "remix 1"); }

  TempFolder folder;
  std::string printed;
};

// Needs at least one sample, since an empty span divides by zero.
double Rms(std::span<const float> samples) {
  double sum = 0;
  for (float sample : samples) sum += sample * sample;
  return std::sqrt(sum / samples.size());
}

TEST_F(BakeTest, AGarmentGetsTrimmedLayersItsColoursAndItsMask) {
  PutHat();
  ASSERT_TRUE(Bake()) << printed;
  const json records = Read("records/Wearables/Hats/cap.json");
  const json front = records[0]["sprites"][0];
  EXPECT_EQ(front["layer"], -0.3);
  EXPECT_EQ(front["parentOffset"], json({{"x", 0.5}, {"y", 1.5}}));
  const json facts = Read("sprites/index.json")[front["spritePath"]];
  // The layer is 60 by 100 with 2 units of margin on each side, at two pixels a unit. Its centre,
  // (50, -590), becomes (0.5, 5.9): a hundredth, with y turned upwards.
  EXPECT_EQ(facts["size"], json({64, 104}));
  EXPECT_EQ(facts["pixels"], json({128, 208}));
  EXPECT_EQ(facts["offset"], json({0.5, 5.9}));

  EXPECT_THAT(MiddlePixel(front["spritePath"]), ElementsAre(255, 0, 0, 128));
  EXPECT_THAT(MiddlePixel(front["spritePath"].get<std::string>() + ".thumb"), ElementsAre(255, 0, 0, 128));
  // Red has become blue and not green: the palette looks up the drawn colours, not those already
  // replaced.
  EXPECT_THAT(MiddlePixel(records[1]["sprites"][0]["spritePath"]), ElementsAre(0, 0, 255, 128));
  EXPECT_THAT(MiddlePixel(records[1]["sprites"][1]["spritePath"]), ElementsAre(0, 255, 0, 255));

  // Half of the line's 200 units is 1.0, and atan(120 / 160) is 36.87 degrees. Its middle, (10,
  // -540), lies 40 left of and 50 below the centre of the front layer.
  EXPECT_EQ(records[0]["maskDistance"], 1.0);
  EXPECT_NEAR(records[0]["maskAngle"], 36.87, 0.01);
  EXPECT_EQ(records[0]["maskSpriteOffsetUnscaled"], json({{"x", -0.4}, {"y", -0.5}}));
}

TEST_F(BakeTest, PicturesAndFramedLayersKeepTheirSize) {
  Put("art/ui/panel.svg", kPanel);
  // The circle is only 18 across, so the size of 200 by 100 comes from data-frame. The frame's
  // centre is (50, 50), which gives the offset (0.5, -0.5).
  Put("art/figure/body.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-350 -700 700 1600">
<g id="skin" data-depth="0" data-frame="-50 0 200 100"><circle cy="50" r="9"/></g></svg>)");
  ASSERT_TRUE(Bake()) << printed;
  const json index = Read("sprites/index.json");
  EXPECT_EQ(index["ui/panel"], R"({"size":[40,20], "pixels":[20,10], "border":[1,2,3,4], "opaque":true})"_json);
  EXPECT_EQ(index["figure/body/skin"]["size"], json({200, 100}));
  EXPECT_EQ(index["figure/body/skin"]["offset"], json({0.5, -0.5}));
}

TEST_F(BakeTest, SoftShadingKeepsItsPlacePaintAndClip) {
  // The clip leaves x 100 to 180 and y 200 to 260, 80 by 60 before the margins. The strip at 170
  // to 180 holds the right edge, as the blur around x = 140 fades out before it. The raw string
  // needs its own delimiter because the bracket and quote after #piece would end a plain one.
  Put("art/figure/shade.svg", R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-350 -700 700 1600">
<filter id="soft" x="-1" y="-1" width="3" height="3"><feGaussianBlur stdDeviation="5"/></filter>
<clipPath id="piece"><rect x="100" y="200" width="80" height="60"/></clipPath>
<g id="cloth" data-depth="0" fill="#00ff00"><g clip-path="url(#piece)" opacity="0.5">
<g filter="url(#soft)"><rect x="60" y="150" width="80" height="150"/></g></g>
<rect x="170" y="200" width="10" height="60"/></g></svg>)svg");
  ASSERT_TRUE(Bake()) << printed;
  EXPECT_EQ(Read("sprites/index.json")["figure/shade/cloth"]["size"], json({84, 64}));
  // The middle lies on the blurred edge: half of a half.
  EXPECT_THAT(MiddlePixel("figure/shade/cloth"),
              ElementsAre(0, 255, 0, testing::AllOf(testing::Gt(55), testing::Lt(70))));
}

TEST_F(BakeTest, APromoStacksItsOutfitByDepthAndTintsOnlySkinAndHair) {
  Put("art/figure/body.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-350 -700 700 1600">
<g id="skin" data-depth="0"><rect width="20" height="10" fill="#ffffff"/></g></svg>)");
  Put("art/wardrobe/piece.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-350 -700 700 1600">
<g id="front" data-depth="-0.2"><rect x="10" width="10" height="10" fill="#ffffff"/></g>
<g id="back" data-depth="0.5"><rect width="30" height="10" fill="#ffffff"/></g></svg>)");
  Put("records/pieces.json", R"([{"ID": 1, "drawing": "piece", "headType": "HAIR"},
{"ID": 2, "drawing": "piece", "palette": {"#ffffff": "#00ff00"}}])");
  // At x 0 the skin hides the back layer, at 10 the front one lies over the skin, at 20 only the
  // back one is left and at 30 nothing is. Item 1 is hair and takes the hair colour, while item 2
  // keeps its palette's green.
  const struct {
    int item, x;
    std::vector<int> pixel;
  } cases[] = {
      {1, 0, {200, 100, 50, 255}}, {1, 10, {10, 20, 30, 255}}, {2, 20, {0, 255, 0, 255}}, {2, 30, {0, 0, 0, 0}}};
  for (const auto& [item, x, pixel] : cases) {
    json promo = R"({"skin": [200, 100, 50], "hair": [10, 20, 30], "size": [20, 20]})"_json;
    promo["items"] = json::array({item});
    promo["frame"] = {x, 0, 10, 10};
    Put("art/promo/look.json", promo.dump());
    ASSERT_TRUE(Bake()) << printed;
    EXPECT_EQ(MiddlePixel("promo/look"), pixel) << x;
  }
}

TEST_F(BakeTest, NamesAreComposedOnlyWhereALanguageHasTheWordsAndAgreeWithTheGarment) {
  PutHat();
  Put("languages/English.json", R"({"ColourwayName": "{1} {0}"})");
  Put("languages/French.json", R"({"ColourwayName": "{0} {1}", "Garment/Cap": "Casquette", "Colourway/Red": "rouge"})");
  Put("languages/Slovak.json", R"({"ColourwayName": "{1} {0}", "Garment/Cap": "čiapka", "Garment/Cap/Gender": "f",
"Colourway/Red": "{gender, select, m {červený} f {červená} other {červené}}"})");
  ASSERT_TRUE(Bake()) << printed;
  // English lists no words here, so the record's own title and colourway fill the pattern, with
  // {1} as the colourway.
  EXPECT_EQ(Read("languages/English.json")["Wearables/Blue Cap_12"], "Blue Cap");
  EXPECT_EQ(Read("languages/French.json")["Wearables/Red Cap_11"], "Casquette rouge");
  EXPECT_FALSE(Read("languages/French.json").contains("Wearables/Blue Cap_12"));
  // The colour that opens a name takes its capital.
  EXPECT_EQ(Read("languages/Slovak.json")["Wearables/Red Cap_11"], "Červená čiapka");
}

TEST_F(BakeTest, OnlyWhatChangedIsBakedAndWhatWentIsRemoved) {
  PutHat();
  Put("art/ui/panel.svg", kPanel);
  ASSERT_TRUE(Bake()) << printed;
  // The sources are unchanged, so the picture comes back from the cache and nothing is reported.
  fs::remove(Baked("sprites/ui/panel.png"));
  ASSERT_TRUE(Bake());
  EXPECT_EQ(printed, "");
  EXPECT_TRUE(fs::exists(Baked("sprites/ui/panel.png")));

  json records = json::parse(kHatRecords);
  // Only the back layer is drawn in blue, so one picture changes; the front stays as it was.
  records[1]["palette"]["#0000ff"] = "#ffff00";
  Put("records/Wearables/Hats/cap.json", records.dump());
  fs::remove(folder.Path() / "content/art/ui/panel.svg");
  ASSERT_TRUE(Bake());
  EXPECT_EQ(printed, "Baked 1 anew\n");
  EXPECT_THAT(MiddlePixel("wardrobe/hat/cap/12_back"), ElementsAre(255, 255, 0, 255));
  EXPECT_FALSE(fs::exists(Baked("sprites/ui")));

  ASSERT_TRUE(Bake("first", "shared"));
  // A new target fills from what is cached, so nothing is reported.
  ASSERT_TRUE(Bake("second", "shared"));
  EXPECT_EQ(printed, "");
  EXPECT_TRUE(fs::exists(folder.Path() / "second/sprites/wardrobe/hat/cap/12_back.png"));
}

TEST_F(BakeTest, ABrokenSourceIsNamedWithItsReason) {
  const struct {
    const char *file, *text, *reason;
  } cases[] = {
      {"art/ui/torn.svg", "<svg><g></svg>", "line 1"},
      {"art/figure/flat.svg", R"(<svg viewBox="0 0 9 9"><g id="a"/></svg>)", "data-depth"},
      {"records/torn.json", "[{", "parse error"},
      {"records/lost.json", R"({"ID": 20, "drawing": "hat/none"})", "hat/none.svg"},
      {"records/pale.json", R"({"ID": 21, "drawing": "hat/cap", "palette": {"#ff0000": "pink"}})", "palette"},
      {"art/promo/lost.json", R"({"items": [99]})", "ID 99"},
      {"sound/music/limp.abc", "X:1\nM:4/4\nL:1/4\nK:C\nCDEF|CDE|CDEF|\n", "Bar"},
      {"sound/effects/mute.abc", "X:1\nM:4/4\nL:1/4\nK:C\nz4|\n", "silent"},
      {"languages/Slovak.json",
       R"({"ColourwayName": "{1} {0}", "Garment/Cap": "čiapka", "Colourway/Red": "{gender, select, f {červená} other {červený}}"})",
       "Garment/Cap/Gender"},
      {"languages/Torn.json",
       R"({"ColourwayName": "{1} {0}", "Garment/Cap": "cap", "Colourway/Red": "{gender, select"})", "cannot be read"},
  };
  // The hat and the body can be baked, so each failure comes from the one broken file, which is
  // removed before the next.
  PutHat();
  Put("art/figure/body.svg", kHat);
  for (const auto& broken : cases) {
    Put(broken.file, broken.text);
    EXPECT_FALSE(Bake()) << broken.file;
    EXPECT_THAT(printed, testing::AllOf(HasSubstr(broken.file), HasSubstr(broken.reason)));
    fs::remove(folder.Path() / "content" / broken.file);
  }
}

TEST_F(BakeTest, MusicLoopsOnTheBeatAndEffectsEndWithTheirSound) {
  // At 120 beats a minute the 8 beats of rings last 4 seconds. In rests the second bar falls to
  // 60, so it lasts 2 + 4 = 6 seconds; it also starts very soft, yet must come out about as loud.
  const std::string head = "X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n%%MIDI program 48\n";
  Put("sound/music/rings.abc", head + "zDEF|GABc|\n");
  Put("sound/music/rests.abc", head + "!pp!CDEF|[Q:1/4=60]Gz3|\n");
  Put("sound/effects/pop.abc", head + "%%MIDI program 115\nc/4z3/4z3|z4|\n");
  ASSERT_TRUE(Bake()) << printed;
  const std::vector<float> rings = Listen("sound/music/rings.ogg"), rests = Listen("sound/music/rests.ogg");
  ASSERT_EQ(rings.size(), 4 * 44100u);
  EXPECT_EQ(rests.size(), 6 * 44100u);
  EXPECT_GT(Rms(std::span(rings).first(2000)), 0.02) << "the last note rings on over the opening rest";
  EXPECT_NEAR(Rms(rings), Rms(rests), 0.02);

  const std::vector<float> pop = Listen("sound/effects/pop.ogg");
  // The two written bars would last 4 seconds; the sound must stop within one.
  EXPECT_LT(pop.size(), 44100u);
  EXPECT_THAT(std::ranges::max(pop), testing::AllOf(testing::Gt(0.1), testing::Lt(0.6)));
}

TEST(BakedSound, NothingClipsMusicLoopsWithoutSilenceAndLoudnessIsEven) {
  // Decode keeps both channels here, so a second holds 88,200 samples.
  constexpr size_t kSamplesPerSecond = size_t{2} * 44100, kEdgeSamples = kSamplesPerSecond / 10;
  const struct {
    std::string folder;
    std::vector<std::string> names;
    double minSeconds, maxSeconds, minRms;
    bool loops;
  } kinds[] = {
      {"music",
       {"menu", "freestyle", "formal", "simple", "fancy", "casual", "cute", "cool", "special"},
       45,
       120,
       0.09,
       true},
      {"effects",
       {"click", "claim", "box_drop", "box_open", "rating", "star_0", "star_1", "star_2", "star_3", "accumulate",
        "success", "error", "screenshot"},
       0.03,
       4,
       0.03,
       false},
  };
  for (const auto& kind : kinds) {
    for (const std::string& name : kind.names) {
      SCOPED_TRACE(name);
      const std::vector<float> samples =
          Decode(BuildFolder() / "share/games/zovastyle/sound" / kind.folder / (name + ".ogg"));
      // Ends the test before the checks below, which need samples to work on.
      ASSERT_GE(samples.size(), kind.minSeconds * kSamplesPerSecond);
      EXPECT_LE(samples.size(), kind.maxSeconds * kSamplesPerSecond);
      const auto [lowest, highest] = std::ranges::minmax(samples);
      EXPECT_LT(std::max(-lowest, highest), 0.98);
      EXPECT_THAT(Rms(samples), testing::AllOf(testing::Gt(kind.minRms), testing::Lt(0.11)));
      if (!kind.loops) continue;
      EXPECT_GT(Rms(std::span(samples).first(kEdgeSamples)), 0.01);
      EXPECT_GT(Rms(std::span(samples).last(kEdgeSamples)), 0.01);
    }
  }
}

}  // namespace
