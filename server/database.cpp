/*
 * Gives many threads one SQLite file through two connections: reads take turns on one under a
 * mutex, and writes go through a queue to a single thread that owns the other. That thread takes
 * all that is queued, runs it in one transaction, and then tells each change's callback how it
 * went. Write is Submit plus a wait on a future. Statements are prepared once per SQL text and
 * must be reset after each use before they can be bound again.
 */
#include "server/database.h"

#include <sqlite3.h>

#include <utility>

#include "server/game_server.h"

constexpr int kBusyTimeoutMillis = 5000;

void SqlConnection::Closer::operator()(sqlite3* connection) const { sqlite3_close(connection); }
void SqlConnection::Closer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

SqlConnection::SqlConnection(const std::filesystem::path& file) {
  sqlite3* opened = nullptr;
  const int status = sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // Owned before the check, since SQLite usually gives a handle even when opening fails: it holds
  // the error message and must be closed.
  connection_.reset(opened);
  Check(status);
  // SQLite would quietly open a write-protected file for reading only, and every write would fail later.
  if (sqlite3_db_readonly(opened, "main") == 1) throw DamagedDatabase("database: server.db cannot be written");
  sqlite3_busy_timeout(opened, kBusyTimeoutMillis);
  Run("PRAGMA journal_mode = WAL");
  Run("PRAGMA synchronous = FULL");
  // The log is cut back to this after each checkpoint, so that a burst of writes does not keep its size on the disk.
  Run("PRAGMA journal_size_limit = 67108864");
}

void SqlConnection::Check(int status) const {
  if (status == SQLITE_OK || status == SQLITE_ROW || status == SQLITE_DONE) return;
  const std::string message = std::string("database: ") + sqlite3_errmsg(connection_.get());
  // These mean that the file itself cannot serve, so they get the type that callers can tell from
  // passing failures such as a busy database.
  if (status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_READONLY || status == SQLITE_CANTOPEN ||
      status == SQLITE_PERM) {
    throw DamagedDatabase(message);
  }
  throw std::runtime_error(message);
}

sqlite3_stmt* SqlConnection::Bound(std::string_view sql, std::initializer_list<std::string_view> parameters) {
  auto cached = statements_.find(sql);
  if (cached == statements_.end()) {
    sqlite3_stmt* prepared = nullptr;
    Check(sqlite3_prepare_v2(connection_.get(), sql.data(), static_cast<int>(sql.size()), &prepared, nullptr));
    cached = statements_.emplace(sql, std::unique_ptr<sqlite3_stmt, Closer>(prepared)).first;
  }
  sqlite3_stmt* statement = cached->second.get();
  int index = 0;
  for (std::string_view parameter : parameters) {
    // A null pointer would bind SQL NULL, so an empty view is bound as "" instead. SQLITE_STATIC
    // makes no copy: the caller's bytes must live until the statement has been stepped.
    const int bound = sqlite3_bind_text(statement, ++index, parameter.empty() ? "" : parameter.data(),
                                        static_cast<int>(parameter.size()), SQLITE_STATIC);
    if (bound != SQLITE_OK) sqlite3_reset(statement);
    Check(bound);
  }
  return statement;
}

SqlConnection::Row SqlConnection::RowOf(sqlite3_stmt* statement) {
  Row row;
  for (int column = 0; column < sqlite3_column_count(statement); ++column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    // NULL becomes an empty string. The text is fetched first, because that may convert the value,
    // and the byte count is then that of the text.
    row.emplace_back(text ? text : "", sqlite3_column_bytes(statement, column));
  }
  return row;
}

std::optional<SqlConnection::Row> SqlConnection::Run(std::string_view sql,
                                                     std::initializer_list<std::string_view> parameters) {
  // Resets on every way out, a throw included; a statement left mid-way would refuse new bindings
  // and could hold its transaction open.
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(Bound(sql, parameters), sqlite3_reset);
  const int status = sqlite3_step(statement.get());
  Check(status);
  if (status != SQLITE_ROW) return std::nullopt;
  return RowOf(statement.get());
}

void SqlConnection::Each(std::string_view sql, std::initializer_list<std::string_view> parameters,
                         const std::function<void(const Row&)>& each) {
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(Bound(sql, parameters), sqlite3_reset);
  for (int status; (status = sqlite3_step(statement.get())) != SQLITE_DONE;) {
    Check(status);
    each(RowOf(statement.get()));
  }
}

void SqlConnection::RollBack() noexcept { sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr); }

Database::Database(const std::filesystem::path& file)
    : writer_(file), reader_(file), committer_(&Database::CommitBatches, this) {}

Database::~Database() {
  {
    std::lock_guard lock(queueMutex_);
    closing_ = true;
  }
  queueChanged_.notify_one();
  committer_.join();
}

std::optional<SqlConnection::Row> Database::Read(std::string_view sql,
                                                 std::initializer_list<std::string_view> parameters) {
  std::lock_guard lock(readerMutex_);
  return reader_.Run(sql, parameters);
}

// Must not be called from a change or a callback: those run on the committing thread, which would
// then wait for itself.
void Database::Write(Change change) {
  // Owned by the call that the committing thread makes, so that it outlives its last touch there.
  auto done = std::make_shared<std::promise<void>>();
  std::future<void> committed = done->get_future();
  Submit(std::move(change),
         [done](std::exception_ptr failed) { failed ? done->set_exception(failed) : done->set_value(); });
  committed.get();
}

void Database::Submit(Change change, Committed committed) {
  {
    std::lock_guard lock(queueMutex_);
    queue_.push_back({std::move(change), std::move(committed)});
  }
  queueChanged_.notify_one();
}

void Database::CommitBatches() {
  while (true) {
    std::unique_lock lock(queueMutex_);
    queueChanged_.wait(lock, [&] { return closing_ || !queue_.empty(); });
    // Closing ends the loop only once the queue is empty, so changes already queued are still
    // committed.
    if (queue_.empty()) return;
    // Changes that arrive during a commit gather for the next one: five queued meanwhile share a
    // single transaction.
    std::vector<QueuedChange> batch = std::exchange(queue_, {});
    lock.unlock();
    Commit(batch);
  }
}

// A change throws only when the database itself fails, so the whole batch fails with it.
void Database::Commit(std::vector<QueuedChange>& batch) {
  try {
    // Takes the write lock at the start, so waiting for another writer happens here and not
    // halfway through the batch.
    writer_.Run("BEGIN IMMEDIATE");
    for (QueuedChange& queued : batch) queued.change(writer_);
    writer_.Run("COMMIT");
  } catch (const std::exception&) {
    writer_.RollBack();
    for (QueuedChange& queued : batch) queued.committed(std::current_exception());
    return;
  }
  // Reached only after COMMIT succeeded, so no callback hears of success too early.
  for (QueuedChange& queued : batch) queued.committed(nullptr);
}
