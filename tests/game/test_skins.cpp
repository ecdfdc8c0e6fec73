// Skin unlocks: which skins a level offers, what each unlock asks of the new-skin window, and
// that unlocking never touches the active skin.

#include <QtTest>

#include "game/experience.h"
#include "game/skins.h"
#include "stats/driven_start.h"

using namespace quovix;
using namespace quovix::testing;

class SkinsTest : public QObject {
  Q_OBJECT

 private slots:
  void skinsForLevel_data();
  void skinsForLevel();
  void unlockSkin_data();
  void unlockSkin();
  void checkNewSkins_data();
  void checkNewSkins();
  void unlockKeepsTheActiveSkin();
};

// Level 1 offers only Black and level 2 adds New Black; any other value, including 0 and
// negatives, offers all three skins.
void SkinsTest::skinsForLevel_data() {
  QTest::addColumn<int>("level");
  QTest::addColumn<QStringList>("skins");

  const QStringList all = {QStringLiteral("Black"), QStringLiteral("New Black"), QStringLiteral("Modern Black")};
  QTest::newRow("1") << 1 << QStringList{QStringLiteral("Black")};
  QTest::newRow("2") << 2 << all.mid(0, 2);
  QTest::newRow("3") << 3 << all;
  QTest::newRow("4") << 4 << all;
  QTest::newRow("25") << 25 << all;
  QTest::newRow("0 is any other value") << 0 << all;
  QTest::newRow("negative is any other value") << -1 << all;
}

void SkinsTest::skinsForLevel() {
  QFETCH(int, level);
  QFETCH(QStringList, skins);
  QCOMPARE(SkinsForLevel(level), skins);
}

// A null option leaves shownewskin unset, and unset counts as on. A name with no known preview,
// such as Black, still sets the name and shows the window. Only the exact text "True" counts as
// on, so "False" and "true" set the name and preview without showing anything.
void SkinsTest::unlockSkin_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("showNewSkin");
  QTest::addColumn<QStringList>("calls");

  const QString shown = QStringLiteral("ShowNewSkinModal");
  QTest::newRow("New Black, default on") << "New Black" << QString()
                                         << QStringList{QStringLiteral("NewSkinName New Black"),
                                                        QStringLiteral("NewSkinPreview 20"), shown};
  QTest::newRow("Modern Black, on") << "Modern Black"
                                    << "True"
                                    << QStringList{QStringLiteral("NewSkinName Modern Black"),
                                                   QStringLiteral("NewSkinPreview 21"), shown};
  QTest::newRow("other name keeps the preview") << "Black"
                                                << "True" << QStringList{QStringLiteral("NewSkinName Black"), shown};
  QTest::newRow("off") << "New Black"
                       << "False"
                       << QStringList{QStringLiteral("NewSkinName New Black"), QStringLiteral("NewSkinPreview 20")};
  QTest::newRow("lower-case true is off")
      << "Modern Black"
      << "true" << QStringList{QStringLiteral("NewSkinName Modern Black"), QStringLiteral("NewSkinPreview 21")};
}

void SkinsTest::unlockSkin() {
  QFETCH(QString, name);
  QFETCH(QString, showNewSkin);
  QFETCH(QStringList, calls);

  ScratchRun run;
  // isNull, not isEmpty, separates leaving the option unset from storing a value in it.
  if (!showNewSkin.isNull()) run.setOption(QStringLiteral("general"), QStringLiteral("shownewskin"), showNewSkin);
  UnlockSkin(run.module, run.windows, name);
  QCOMPARE(run.calls, calls);
}

// Only level 2 and level 3 unlock a skin, one each; a null expectation means that level unlocks
// nothing.
void SkinsTest::checkNewSkins_data() {
  QTest::addColumn<int>("level");
  QTest::addColumn<QString>("skin");

  QTest::newRow("1") << 1 << QString();
  QTest::newRow("2") << 2 << "New Black";
  QTest::newRow("3") << 3 << "Modern Black";
  QTest::newRow("4") << 4 << QString();
  QTest::newRow("25") << 25 << QString();
}

void SkinsTest::checkNewSkins() {
  QFETCH(int, level);
  QFETCH(QString, skin);

  ScratchRun run;
  run.module.state.Level = static_cast<int16_t>(level);
  // Only Level is set, so the result depends on that field alone and no start runs.
  CheckNewSkins(run.module, run.windows);
  if (skin.isNull()) {
    QVERIFY(run.calls.isEmpty());
  } else {
    QCOMPARE(run.calls.value(0), QStringLiteral("NewSkinName ") + skin);
    QCOMPARE(run.calls.last(), QStringLiteral("ShowNewSkinModal"));
  }
}

void SkinsTest::unlockKeepsTheActiveSkin() {
  ScratchRun run;
  run.setOption(QStringLiteral("general"), QStringLiteral("activeskin"), QStringLiteral("Black"));
  const QByteArray options = FileBytes(run.module.files.options());
  // 300 MB gives 3000 points, which lands between 2500 and 5000 and so gives level 3, making the
  // start unlock both new skins while activeskin stays at Black.
  const ProgramState state = StartOnce(run, Freed(300.0 * 1024 * 1024));
  QCOMPARE(int{state.Level}, 3);
  QVERIFY(run.calls.contains(QStringLiteral("NewSkinName Modern Black")));
  // A start never writes options.dat.
  QCOMPARE(FileBytes(run.module.files.options()), options);
}

// Builds a main around a QCoreApplication, because windows are only recorded as calls.
QTEST_GUILESS_MAIN(SkinsTest)
#include "test_skins.moc"
