#pragma once

#include <QDate>
#include <QDateTime>

namespace quovix::platform {

// The program's notion of "now" and "today"; tests set it instead of waiting for midnight.
class Clock {
 public:
  virtual ~Clock() = default;
  // The current local date and time.
  virtual QDateTime now() const = 0;
  // The current local calendar day.
  QDate today() const { return now().date(); }
};

// The wall clock of the machine, in local time.
class SystemClock final : public Clock {
 public:
  QDateTime now() const override { return QDateTime::currentDateTime(); }
};

// A clock that stands still at a moment the caller chooses.
class FixedClock final : public Clock {
 public:
  explicit FixedClock(QDateTime moment = QDateTime::currentDateTime()) : moment_(std::move(moment)) {}
  QDateTime now() const override { return moment_; }
  void set(QDateTime moment) { moment_ = std::move(moment); }

 private:
  QDateTime moment_;
};

}  // namespace quovix::platform
