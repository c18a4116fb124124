// zovastyle-bake CONTENT BAKED CACHE: turns the sources in CONTENT into what the game reads, in BAKED. Slow results
// are kept in CACHE, or in the folder that ZOVASTYLE_BAKE_CACHE names, which several checkouts may share.
#include <fmt/core.h>
#include <libxml/parser.h>
#include <malloc.h>

#include "bake.h"

namespace {

void CopyData(Bake& bake) {
  for (const fs::path& file : FilesUnder(bake.content / "data")) {
    bake.Try(file, [&] { bake.output.Copy(file.lexically_relative(bake.content).generic_string(), file); });
  }
}

int BakeAll(const fs::path& content, const fs::path& baked, const fs::path& ownCache) {
  if (!fs::is_directory(content)) throw Fault(content.string() + " is not a folder");
  const char* sharedCache = std::getenv("ZOVASTYLE_BAKE_CACHE");
  const bool shared = sharedCache != nullptr && *sharedCache != '\0';
  Bake bake(content, baked, shared ? sharedCache : ownCache);

  std::vector<RecordFile> records = ReadRecords(bake);
  BakeLanguages(bake, records);
  CopyData(bake);
  BakeFonts(bake);
  BakeSound(bake);
  BakePictures(bake);
  BakePromos(bake, records);
  BakeFigure(bake);
  BakeWardrobe(bake, records);
  bake.RunJobs();

  for (const std::string& fault : bake.Faults()) fmt::print(stderr, "error: {}\n", fault);
  if (!bake.Faults().empty()) return 1;

  WriteRecords(bake, records);
  bake.WriteSpriteIndex();
  bake.output.RemoveStale();
  if (!shared) bake.store.DropUnused();
  if (bake.store.MadeCount() > 0) fmt::print("Baked {} anew\n", bake.store.MadeCount());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    fmt::print(stderr, "usage: zovastyle-bake CONTENT BAKED CACHE\n");
    return 2;
  }
  xmlInitParser();
  // The renderer makes and drops thousands of large surfaces: keep their memory instead of asking the system each time.
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  mallopt(M_TRIM_THRESHOLD, 256 << 20);
  mallopt(M_TOP_PAD, 64 << 20);
  try {
    return BakeAll(argv[1], argv[2], argv[3]);
  } catch (const std::exception& fault) {
    fmt::print(stderr, "error: {}\n", fault.what());
    return 1;
  }
}
