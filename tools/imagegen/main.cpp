// Draws the picture store and the program icon of Quovix into a resources folder:
//   quovix_imagegen <resources folder>         images/imageNN.png, images/imageNN@2x.png, icons/quovix-N.png
//   quovix_imagegen --mockup <output folder>   the whole main window in each skin, for a look (not shipped)
#include <QDir>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QStringList>
#include <cstdio>

#include "painting.h"
#include "pictures.h"

namespace {

// Everything the pictures spell, so that a font without Cyrillic is caught before drawing with it.
constexpr const char16_t* kLettering[] = {
    u"QUOVIX",          u"МЕНЮ",
    u"Рейтинг чистки:", u"Идет загрузка...",
    u"Идет чистка...",  u"Проверка обновлений...",
    u"Сегодня:",        u"Текущая чистка:",
    u"За все время:",   u"Освобождено 0123456789, МБ",
    u"Удалено файлов",
};

void Complain(const QString& message) { std::fprintf(stderr, "quovix_imagegen: %s\n", qPrintable(message)); }

bool FontsAvailable() {
  const QString family = QString::fromUtf16(imagegen::kSansFamily);
  if (!QFontDatabase::hasFamily(family)) {
    Complain(QStringLiteral("the font \"%1\" is not installed (Debian: fonts-liberation)").arg(family));
    return false;
  }
  const QStringList styles = QFontDatabase::styles(family);
  for (const QString& style : {QStringLiteral("Bold"), QStringLiteral("Bold Italic")}) {
    if (!styles.contains(style)) {
      Complain(QStringLiteral("the font \"%1\" has no %2 style").arg(family, style));
      return false;
    }
  }
  for (bool italic : {false, true}) {
    const QFontMetricsF metrics(imagegen::SansFont(16, true, italic));
    for (const char16_t* text : kLettering) {
      for (const QChar letter : QString::fromUtf16(text)) {
        if (!metrics.inFont(letter)) {
          Complain(QStringLiteral("the font \"%1\" lacks the letter %2").arg(family, letter));
          return false;
        }
      }
    }
  }
  return true;
}

bool Save(const QImage& image, const QString& path, QSize expectedPixels) {
  if (image.size() != expectedPixels) {
    Complain(QStringLiteral("%1 came out %2x%3 pixels").arg(path).arg(image.width()).arg(image.height()));
    return false;
  }
  if (!image.save(path, "PNG")) {
    Complain(QStringLiteral("cannot write %1").arg(path));
    return false;
  }
  return true;
}

bool DrawResources(const QDir& resources) {
  if (!resources.mkpath(QStringLiteral("images")) || !resources.mkpath(QStringLiteral("icons"))) {
    Complain(QStringLiteral("cannot make the folders under %1").arg(resources.path()));
    return false;
  }
  for (int index = 1; index <= imagegen::kPictureCount; ++index) {
    const QString stem = resources.filePath(QStringLiteral("images/image%1").arg(index, 2, 10, QLatin1Char('0')));
    const QSize size = imagegen::PictureSize(index);
    // The 2x picture is drawn afresh at double resolution, not enlarged from the 1x one.
    if (!Save(imagegen::DrawPicture(index, 1.0), stem + QStringLiteral(".png"), size) ||
        !Save(imagegen::DrawPicture(index, 2.0), stem + QStringLiteral("@2x.png"), size * 2)) {
      return false;
    }
  }
  for (int size : {16, 24, 32, 48, 64, 128, 256}) {
    const QString path = resources.filePath(QStringLiteral("icons/quovix-%1.png").arg(size));
    if (!Save(imagegen::DrawIcon(size), path, QSize(size, size))) return false;
  }
  return true;
}

bool DrawMockups(const QDir& output) {
  if (!output.mkpath(QStringLiteral("."))) {
    Complain(QStringLiteral("cannot make %1").arg(output.path()));
    return false;
  }
  for (int skin : {11, 17, 16}) {
    for (int scale : {1, 2}) {
      const QString name =
          QStringLiteral("mainwindow-skin%1%2.png").arg(skin).arg(scale == 2 ? QStringLiteral("@2x") : QString());
      if (!Save(imagegen::DrawMainWindowMockup(skin, scale), output.filePath(name), QSize(593, 241) * scale)) {
        return false;
      }
    }
  }
  return true;
}

}  // namespace

int main(int argc, char* argv[]) {
  // Drawing needs no screen; the offscreen platform lets the generator run on a build machine.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QStringList arguments = app.arguments();

  const bool mockup = arguments.size() == 3 && arguments.at(1) == QStringLiteral("--mockup");
  if (arguments.size() != 2 && !mockup) {
    Complain(QStringLiteral("usage: quovix_imagegen <resources folder> | --mockup <output folder>"));
    return 2;
  }
  if (!FontsAvailable()) return 1;
  const QDir target(arguments.last());
  return (mockup ? DrawMockups(target) : DrawResources(target)) ? 0 : 1;
}
