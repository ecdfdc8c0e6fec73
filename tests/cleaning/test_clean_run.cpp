// The clean run: which folders are swept, and when an automatic start sweeps nothing.

#include <QtTest>

#include "cleaning/clean_run.h"
#include "sweep_fixture.h"

using namespace quovix;
using namespace quovix::testing;

class TestCleanRun : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { UseScratchTempBase(QStringLiteral("test_clean_run")); }

  void cleanEnabledGovernsAutomaticStartsOnly_data() {
    QTest::addColumn<bool>("autoStart");
    QTest::addColumn<QString>("cleanEnabled");  // null: not in options.dat
    QTest::addColumn<bool>("swept");
    QTest::newRow("automatic, \"False\"") << true << QStringLiteral("False") << false;
    QTest::newRow("manual, \"False\"") << false << QStringLiteral("False") << true;
    QTest::newRow("automatic, \"false\" is not off") << true << QStringLiteral("false") << true;
    QTest::newRow("automatic, default") << true << QString() << true;
  }
  void cleanEnabledGovernsAutomaticStartsOnly() {
    QFETCH(bool, autoStart);
    QFETCH(QString, cleanEnabled);
    QFETCH(bool, swept);
    SweepFixture f(/*withSecondFolder=*/true);
    MakeFile(f.at(QStringLiteral("sub/old.tmp")), 100);
    MakeFile(f.run.secondTemp() + QStringLiteral("/sub/old.tmp"), 10);
    if (!cleanEnabled.isNull())
      f.run.setOption(QStringLiteral("autoload"), QStringLiteral("cleanenabled"), cleanEnabled);
    f.run.module.state.AutoStart = autoStart;
    f.setToday(1);

    RunClean(f.run.module);

    QCOMPARE(Exists(f.at(QStringLiteral("sub"))), !swept);
    QCOMPARE(Exists(f.run.secondTemp() + QStringLiteral("/sub")), !swept);
    QCOMPARE(f.state().SeenBytes, swept ? 110.0 : 0.0);
    QCOMPARE(f.state().LeftBytes, 0.0);
    QCOMPARE(f.state().DeletedCount, swept ? 2 : 0);
  }

  // Each of the two sweeps ends with the files directly inside both folders: what the first
  // leaves there is found and counted again by the second, which changes nothing freed.
  void topLevelsAreSweptByBothSweeps() {
    SweepFixture f(/*withSecondFolder=*/true);
    MakeFile(f.at(QStringLiteral("old.tmp")), 1000);
    MakeFile(f.at(QStringLiteral("today.tmp")), 7);
    MakeFile(f.run.secondTemp() + QStringLiteral("/old.tmp"), 100);
    f.setToday(1);
    SetModified(f.at(QStringLiteral("today.tmp")), f.run.clock.now());

    RunClean(f.run.module);

    QVERIFY(!Exists(f.at(QStringLiteral("old.tmp"))));
    QVERIFY(!Exists(f.run.secondTemp() + QStringLiteral("/old.tmp")));
    QCOMPARE(f.state().DeletedCount, 2);
    QCOMPARE(f.state().SeenBytes, 1000 + 100 + 2 * 7.0);
    QCOMPARE(f.state().LeftBytes, 2 * 7.0);
  }

  void withoutSecondFolderOnlyTheUsersIsTouched() {
    SweepFixture f(/*withSecondFolder=*/true);
    f.run.folders.secondTemp.clear();
    FindTempFolders(f.run.module);
    QVERIFY(f.state().WindowsTempFolder.isEmpty());
    MakeFile(f.at(QStringLiteral("old.tmp")));
    MakeFile(f.run.secondTemp() + QStringLiteral("/old.tmp"));
    MakeFile(f.run.secondTemp() + QStringLiteral("/sub/old.tmp"));
    f.setToday(1);

    RunClean(f.run.module);

    QVERIFY(!Exists(f.at(QStringLiteral("old.tmp"))));
    QVERIFY(Exists(f.run.secondTemp() + QStringLiteral("/old.tmp")));
    QVERIFY(Exists(f.run.secondTemp() + QStringLiteral("/sub/old.tmp")));
    QCOMPARE(f.state().DeletedCount, 1);
  }
};

QTEST_GUILESS_MAIN(TestCleanRun)
#include "test_clean_run.moc"
