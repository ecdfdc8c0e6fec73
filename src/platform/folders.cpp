/*
 * Works out the machine's folders from where the running executable sits. The constructor finds
 * the executable once, chooses the portable or installed layout, and stores the program folder and
 * help file. The two temporary-folder getters check the environment and file system afresh on
 * every call.
 */
#include "platform/folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace quovix::platform {

namespace {

// Prefers the application's own path; without an application object, or when it comes back empty,
// it resolves the /proc/self/exe link, which yields empty text if that fails.
QString ownExecutable() {
  // applicationFilePath() needs an application object; /proc/self/exe serves without one.
  const QString fromApp = QCoreApplication::instance() ? QCoreApplication::applicationFilePath() : QString();
  if (!fromApp.isEmpty()) return fromApp;
  return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
}

}  // namespace

LinuxFolders::LinuxFolders() : executableFile_(ownExecutable()) {
  const QDir exeDir = QFileInfo(executableFile_).absoluteDir();
  QDir prefix = exeDir;
  // prefix moves to the parent only after the name test passes. For example, /usr/bin/quovix
  // beside /usr/share/quovix is installed, while /opt/q/quovix is portable.
  const bool installed = exeDir.dirName() == QLatin1String("bin") && prefix.cdUp() &&
                         QFileInfo(prefix.filePath(QStringLiteral("share/quovix"))).isDir();
  if (installed) {
    QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    // An empty or relative $XDG_DATA_HOME is ignored in favour of ~/.local/share.
    if (dataHome.isEmpty() || !QDir::isAbsolutePath(dataHome))
      dataHome = QDir::homePath() + QStringLiteral("/.local/share");
    programFolder_ = QDir::cleanPath(dataHome + QStringLiteral("/quovix"));
    QDir().mkpath(programFolder_);
    helpFile_ = prefix.filePath(QStringLiteral("share/quovix/Quovix Help.chm"));
  } else {
    programFolder_ = exeDir.absolutePath();
    helpFile_ = exeDir.filePath(QStringLiteral("Quovix Help.chm"));
  }
}

QString LinuxFolders::userTempFolder() const {
  // $TMPDIR when it names an existing absolute folder, else /tmp.
  const QString tmpdir = qEnvironmentVariable("TMPDIR");
  if (!tmpdir.isEmpty() && QDir::isAbsolutePath(tmpdir) && QFileInfo(tmpdir).isDir()) return QDir::cleanPath(tmpdir);
  return QStringLiteral("/tmp");
}

// Checked on each call, so a /var/tmp removed later gives empty text.
QString LinuxFolders::secondTempFolder() const {
  const QString varTmp = QStringLiteral("/var/tmp");
  return QFileInfo(varTmp).isDir() ? varTmp : QString();
}

}  // namespace quovix::platform
