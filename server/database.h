// SQLite for many threads. Writes that arrive together are committed together, so they share one trip to the disk,
// and none returns before it is safely there.
#pragma once

#include <condition_variable>
#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

// One connection, for one thread at a time. Every failure throws.
class SqlConnection {
 public:
  using Row = std::vector<std::string>;

  explicit SqlConnection(const std::filesystem::path& file);

  // Runs one statement with its parameters bound, and gives its first row if it has any.
  std::optional<Row> Run(std::string_view sql, std::initializer_list<std::string_view> parameters = {});
  // The same, giving each of its rows.
  void Each(std::string_view sql, std::initializer_list<std::string_view> parameters,
            const std::function<void(const Row&)>& each);
  void RollBack() noexcept;

 private:
  struct Closer {
    void operator()(sqlite3* connection) const;
    void operator()(sqlite3_stmt* statement) const;
  };

  void Check(int status) const;
  // The statement, prepared once and kept, with the parameters bound.
  sqlite3_stmt* Bound(std::string_view sql, std::initializer_list<std::string_view> parameters);
  static Row RowOf(sqlite3_stmt* statement);

  std::unique_ptr<sqlite3, Closer> connection_;
  std::map<std::string, std::unique_ptr<sqlite3_stmt, Closer>, std::less<>> statements_;
};

class Database {
 public:
  using Change = std::function<void(SqlConnection&)>;

  explicit Database(const std::filesystem::path& file);
  ~Database();

  std::optional<SqlConnection::Row> Read(std::string_view sql, std::initializer_list<std::string_view> parameters);

  // Called on the database's own thread once the change is durable, or with why it was not made. It must not wait.
  using Committed = std::function<void(std::exception_ptr failed)>;

  // Returns once the change is durable; throws when it was not made.
  void Write(Change change);
  // Returns at once; the change is made with the others that come meanwhile, and `committed` is told.
  void Submit(Change change, Committed committed);

 private:
  struct QueuedChange {
    Change change;
    Committed committed;
  };

  void CommitBatches();
  void Commit(std::vector<QueuedChange>& batch);

  SqlConnection writer_, reader_;
  std::mutex readerMutex_, queueMutex_;
  std::condition_variable queueChanged_;
  std::vector<QueuedChange> queue_;
  bool closing_ = false;
  std::thread committer_;
};
