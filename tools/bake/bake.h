// One run of the bake. Each step adds jobs for its sources; a job that throws is reported under its source's name.
#pragma once

#include <functional>

#include "output.h"
#include "store.h"

class Bake {
 public:
  Bake(fs::path content, fs::path baked, fs::path cache);

  const fs::path content;
  Output output;
  Store store;

  // Runs the work now. False when it failed.
  bool Try(const fs::path& source, const std::function<void()>& work);
  // Leaves the work for RunJobs, which uses every core.
  void AddJob(const fs::path& source, std::function<void()> work);
  void RunJobs();

  // Puts a stored PNG under sprites/ and into the index, with its thumbnail if `facts` says it has one.
  void AddSprite(const std::string& path, const fs::path& storedStem, Json facts);
  void WriteSpriteIndex();

  const std::set<std::string>& Faults() const { return faults_; }

 private:
  std::mutex mutex_;
  std::vector<std::function<void()>> jobs_;
  std::map<std::string, Json> sprites_;
  std::set<std::string> faults_;
};

// The records of one file: a list, or a single one.
struct RecordFile {
  fs::path source;
  Json records;
};

std::vector<RecordFile> ReadRecords(Bake& bake);
// Each record of a file, whichever its form.
std::vector<Json*> RecordsOf(RecordFile& file);
void WriteRecords(Bake& bake, const std::vector<RecordFile>& files);

void BakePictures(Bake& bake);
void BakePromos(Bake& bake, std::vector<RecordFile>& files);
void BakeFigure(Bake& bake);
// The jobs fill in the records' sprites.
void BakeWardrobe(Bake& bake, std::vector<RecordFile>& files);
void BakeLanguages(Bake& bake, std::vector<RecordFile>& files);
void BakeSound(Bake& bake);
void BakeFonts(Bake& bake);
