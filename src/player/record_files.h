// Where the inventory and the progress record are kept.
#pragma once

struct RecordFile {
  const char* fileName;
  const char* legacyFileName;  // Of earlier versions; removed once its record has been written to `fileName`.
  const char* key;
  const char* type;
};

constexpr RecordFile kInventoryFile{"i.es3", "i.dat", "inventoryes3", "Inventory3"};
constexpr RecordFile kProgressFile{"p.es3", "p.dat", "progresses3", "GameProgressSave"};
