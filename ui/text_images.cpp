/*
 * Carries an image's name in the path of a URL, which the provider given to QTextDocument unpacks
 * to fetch the pixmap.
 */
#include "ui/text_images.h"

#include <QGuiApplication>
#include <QTextDocument>
#include <QUrl>
#include <QVariant>

#include "platform/assets.h"
#include "ui/image_store.h"

namespace {

// Text images are never wider than this many times their height.
constexpr int WIDEST_ASPECT = 8;

const QString SCHEME = QStringLiteral("brevask-image");

// Another scheme or an empty path gives no texture, and the provider then answers with an invalid
// QVariant.
platform::Texture asset_named_by(const QUrl& url) {
  if (url.scheme() != SCHEME || url.path().isEmpty()) return std::nullopt;
  return url.path().toStdString();
}

}  // namespace

QUrl TextImages::url_of(const std::string& name) {
  QUrl url;
  url.setScheme(SCHEME);
  url.setPath(QString::fromStdString(name));
  return url;
}

void TextImages::install(int shown_height) {
  QTextDocument::setDefaultResourceProvider([shown_height](const QUrl& url) -> QVariant {
    const platform::Texture texture = asset_named_by(url);
    if (!texture) return {};
    // A shown height of 20 asks for a 160 by 20 box, at the highest pixel ratio of the screens.
    const QPixmap image = ImageStore::shared().image(
        {texture, QSize(shown_height * WIDEST_ASPECT, shown_height), qGuiApp->devicePixelRatio()});
    if (image.isNull()) return {};
    return image;
  });
}
