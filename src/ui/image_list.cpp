/*
 * Loads the 21 pictures once from compiled-in resources at their catalogue sizes and hands them
 * out by index, giving a null pixmap for anything out of range. It also maps skin names to their
 * background pictures and gathers the program icon.
 */
#include "ui/image_list.h"

#include <QDir>
#include <QGuiApplication>

#include "game/skins.h"

namespace quovix {

namespace {

// Entry 0 is empty so that picture n sits at index n.
constexpr std::array<QSize, ImageList::kCount + 1> kCatalogue = {
    QSize(),         QSize(100, 25),  QSize(100, 25),  QSize(15, 15),   QSize(15, 15),   QSize(55, 15),
    QSize(55, 15),   QSize(587, 11),  QSize(591, 15),  QSize(581, 42),  QSize(591, 75),  QSize(593, 151),
    QSize(15, 15),   QSize(15, 15),   QSize(461, 105), QSize(461, 105), QSize(593, 151), QSize(593, 151),
    QSize(165, 157), QSize(461, 105), QSize(593, 151), QSize(593, 151)};

bool validIndex(int n) { return n >= 1 && n <= ImageList::kCount; }

}  // namespace

ImageList::ImageList() {
  // QIcon looks for the @2x file beside the named one and picks it for a high-DPI screen.
  const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
  for (int n = 1; n <= kCount; ++n) {
    const QIcon icon(ResourcePath(n));
    // A picture whose icon is null keeps a null pixmap, which Picture then returns.
    if (!icon.isNull()) pictures_[n] = icon.pixmap(CatalogueSize(n), ratio);
  }
}

QPixmap ImageList::Picture(int n) const { return validIndex(n) ? pictures_[n] : QPixmap(); }

QSize ImageList::CatalogueSize(int n) { return validIndex(n) ? kCatalogue[n] : QSize(); }

QString ImageList::ResourcePath(int n) {
  return QStringLiteral(":/images/image%1.png").arg(n, 2, 10, QLatin1Char('0'));
}

int16_t SkinPictureIndex(const QString& skin) {
  if (skin == kSkinNewBlack) return 17;
  if (skin == kSkinModernBlack) return 16;
  return 11;  // "Black" and any name it does not know
}

QIcon ProgramIcon() {
  QIcon icon;
  const QDir icons(QStringLiteral(":/icons"));
  for (const QString& name : icons.entryList({QStringLiteral("quovix-*.png")}, QDir::Files)) {
    // Names with '@' are skipped because QIcon::addFile loads a file's @2x companion by itself.
    if (!name.contains(QLatin1Char('@'))) icon.addFile(icons.filePath(name));
  }
  return icon;
}

}  // namespace quovix
