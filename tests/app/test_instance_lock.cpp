// The single-instance lock between real processes.

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "platform/process.h"

namespace {

QString holderPath() {
  return qEnvironmentVariable("QUOVIX_TEST_BINARY_DIR") + QStringLiteral("/bin/quovix_lock_holder");
}

// Starts a lock holder and waits for its first line.
QString startHolder(QProcess& holder, const QString& folder) {
  holder.start(holderPath(), {folder});
  // Each stage waits at most ten seconds and names itself on failure, so the comparison shows
  // where the holder stopped.
  if (!holder.waitForStarted(10000)) return QStringLiteral("not started");
  if (!holder.waitForReadyRead(10000)) return QStringLiteral("silent");
  return QString::fromLatin1(holder.readLine()).trimmed();
}

}  // namespace

class InstanceLockTest : public QObject {
  Q_OBJECT

 private slots:
  void secondInstanceIsRefused();
  void lockOfAKilledProcessIsTakenOver();
};

void InstanceLockTest::secondInstanceIsRefused() {
  QTemporaryDir folder;
  QProcess first;
  QCOMPARE(startHolder(first, folder.path()), QStringLiteral("holding"));

  QProcess second;
  QCOMPARE(startHolder(second, folder.path()), QStringLiteral("refused"));
  QVERIFY(second.waitForFinished(10000));
  // 3 is the holder's exit code after it prints "refused".
  QCOMPARE(second.exitCode(), 3);

  // The lock is also seen from inside this process, not only by another holder.
  quovix::platform::LinuxProcess third({}, folder.path());
  QVERIFY(third.anotherInstanceRunning());

  // Closing its input ends the holder's read loop, so it returns normally.
  first.closeWriteChannel();
  QVERIFY(first.waitForFinished(10000));
  // The first one ended normally: the lock is free again.
  QVERIFY(!third.anotherInstanceRunning());
}

void InstanceLockTest::lockOfAKilledProcessIsTakenOver() {
  QTemporaryDir folder;
  QProcess first;
  QCOMPARE(startHolder(first, folder.path()), QStringLiteral("holding"));
  // A kill gives the holder no chance to release the lock, yet the next holder must still get it.
  first.kill();
  QVERIFY(first.waitForFinished(10000));

  QProcess next;
  QCOMPARE(startHolder(next, folder.path()), QStringLiteral("holding"));
  next.closeWriteChannel();
  QVERIFY(next.waitForFinished(10000));
}

// No GUI is needed, because the holders are plain console processes.
QTEST_GUILESS_MAIN(InstanceLockTest)
#include "test_instance_lock.moc"
