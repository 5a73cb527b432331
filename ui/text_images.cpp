#include "ui/text_images.h"

#include <QGuiApplication>
#include <QTextDocument>
#include <QUrl>
#include <QVariant>
#include <filesystem>

#include "platform/assets.h"
#include "ui/image_store.h"

namespace {

// Text images are never wider than this many times their height.
constexpr int WIDEST_ASPECT = 8;

platform::Texture asset_named_by(const QUrl& url) {
  if (!url.isLocalFile()) return std::nullopt;
  const std::filesystem::path file(url.toLocalFile().toStdString());
  if (file.parent_path().lexically_normal() != platform::Assets::root().lexically_normal()) {
    return std::nullopt;
  }
  return file.filename().string();
}

}  // namespace

void TextImages::install(int shown_height) {
  QTextDocument::setDefaultResourceProvider([shown_height](const QUrl& url) -> QVariant {
    const platform::Texture texture = asset_named_by(url);
    if (!texture) return {};
    const QPixmap image = ImageStore::shared().image(
        {texture, QSize(shown_height * WIDEST_ASPECT, shown_height), qGuiApp->devicePixelRatio()});
    if (image.isNull()) return {};
    return image;
  });
}
