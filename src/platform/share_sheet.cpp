/*
 * Writes a picture to disk on a worker and then lets the configured opener show it. Share copies
 * the folder and the opener into the job, so a later SetUp does not affect a picture already on
 * its way. The job returns an action that hands the displayed path, or an empty text, to
 * `onClosed`.
 */
#include "platform/share_sheet.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <system_error>

#include "engine/core/log.h"
#include "engine/core/workers.h"

namespace ShareSheet {
namespace {

namespace fs = std::filesystem;

fs::path picturesFolder;
std::function<bool(const std::string&)> pictureOpener;

// Tries "Image.png", "Image 2.png", "Image 3.png" and so on until one can be created. Creating the
// file is itself the test, so no other program can take the name between a check and the write.
fs::path KeepUnderFreeName(const fs::path& folder, const fs::path& name, const std::string& bytes) {
  fs::create_directories(folder);
  for (int number = 1;; ++number) {
    const std::string suffix = number == 1 ? "" : fmt::format(" {}", number);
    const fs::path file = fs::absolute(folder / (name.stem().string() + suffix + name.extension().string()));
    std::FILE* stream = std::fopen(file.c_str(), "wbx");  // Fails rather than replace a file.
    // Only a taken name moves on to the next number; another error would come back for each name,
    // and the loop would not end.
    if (!stream && errno == EEXIST) continue;
    if (!stream) throw std::system_error(errno, std::generic_category(), file.string());

    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size();
    // `fclose` comes first so that the stream is closed after a short write too. Its result counts
    // because buffered bytes may reach the disk only then.
    if (std::fclose(stream) == 0 && written) return file;
    // Kept before the removal, which may change `errno`.
    const int error = errno;
    fs::remove(file);
    throw std::system_error(error, std::generic_category(), file.string());
  }
}

// "~/Pictures/Image 2.png" for a file in the home folder.
std::string AsPlayerWritesIt(const fs::path& file) {
  const char* home = std::getenv("HOME");
  if (!home || *home != '/') return file.string();
  const fs::path relative = file.lexically_relative(fs::path(home));
  // A file outside the home folder gives a path that climbs: /data/a.png seen from /home/me is
  // ../../data/a.png, so the full path is shown instead.
  if (relative.empty() || *relative.begin() == "..") return file.string();
  return (fs::path("~") / relative).string();
}

}  // namespace

void Share(const std::string& fileName, std::string bytes, std::function<void(const std::string& keptAs)> onClosed) {
  Workers::Start(Workers::Lane::Pictures, [fileName, bytes = std::move(bytes), onClosed = std::move(onClosed),
                                           folder = picturesFolder, open = pictureOpener]() mutable {
    std::string keptAs;
    try {
      const fs::path file = KeepUnderFreeName(folder, fileName, bytes);
      // Until here `keptAs` is empty, which is how `onClosed` learns that the picture was not
      // kept.
      keptAs = AsPlayerWritesIt(file);
      Log::Info("The picture is kept as {}", file.string());
      if (open && !open(file)) Log::Warning("Nothing on this desktop opens {}", file.string());
    } catch (const std::exception& error) {
      Log::Warning("The picture could not be kept: {}", error.what());
    }
    return [onClosed = std::move(onClosed), keptAs = std::move(keptAs)] { onClosed(keptAs); };
  });
}

void SetUp(fs::path folder, std::function<bool(const std::string&)> opener) {
  picturesFolder = std::move(folder);
  pictureOpener = std::move(opener);
}

}  // namespace ShareSheet
