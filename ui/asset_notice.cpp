/*
 * Turns the result of the search for card pictures into a banner that is either hidden or filled,
 * styled and raised. set_search() decides which, place_in() sets the geometry from the window's
 * rectangle, and a press hides the banner again. An empty style sheet serves as the mark that the
 * banner has not been styled yet.
 */
#include "ui/asset_notice.h"

#include <QMouseEvent>

#include "platform/asset_search.h"
#include "ui/theme.h"

namespace {

constexpr int MAX_WIDTH = 960;

QString folder_list(const platform::AssetSearch& search) {
  QStringList folders;
  for (const auto& folder : search.tried) folders << QString::fromStdString(folder.string());
  return folders.join(QStringLiteral(", "));
}

}  // namespace

AssetNotice::AssetNotice(QWidget* parent) : QLabel(parent) {
  setObjectName(QStringLiteral("AssetNotice"));
  setAccessibleName(tr("Missing card pictures"));
  setWordWrap(true);
  setAlignment(Qt::AlignCenter);
  setMargin(theme::SPACING);
  // A child hidden explicitly stays hidden when its parent is shown, so the banner waits for
  // set_search().
  hide();
  // A theme change restyles only a banner that already has a style; otherwise the first showing
  // picks up the current colours.
  theme::follow(this, [this] {
    if (!styleSheet().isEmpty()) style();
  });
}

void AssetNotice::set_search(const platform::AssetSearch& search) {
  using Outcome = platform::AssetSearch::Outcome;
  if (search.outcome == Outcome::complete) {
    hide();
    return;
  }
  const QString advice =
      tr("Reinstall Brevask, or set BREVASK_ASSET_DIR to a folder of its "
         "images. Tap to close.");
  if (search.outcome == Outcome::not_found) {
    setText(tr("The card pictures were not found, so the cards show no art. Folders tried: %1.")
                .arg(folder_list(search)) +
            QStringLiteral("\n") + advice);
  } else {
    setText(tr("Card pictures are missing in %1, so some cards show no art.")
                .arg(QString::fromStdString(search.folder.string())) +
            QStringLiteral("\n") + advice);
  }
  setAccessibleDescription(text());
  // Styled only once it has something to say: with every image in place it is never shown.
  if (styleSheet().isEmpty()) style();
  show();
  raise();
}

void AssetNotice::style() {
  // arg() binds to the literal alone, before the +, so percent signs in the theme's sheet are not
  // taken for placeholders.
  setStyleSheet(theme::style_sheet() +
                QStringLiteral("#AssetNotice { background: %2; color: %3;"
                               " border: 2px solid %1; border-radius: 10px; }")
                    .arg(theme::accent_colour().name(),
                         QColor(theme::colours().warning_ground).name(),
                         QColor(theme::colours().warning_text).name()));
}

void AssetNotice::place_in(const QRect& window) {
  const int width = std::min(MAX_WIDTH, window.width() - 2 * theme::SPACING);
  // The text wraps, so the height follows from the width and from the text held at the time of the
  // call.
  const int height = heightForWidth(width);
  setGeometry(window.center().x() - width / 2, window.bottom() - height - theme::SPACING, width,
              height);
}

void AssetNotice::mousePressEvent(QMouseEvent* event) {
  event->accept();
  hide();
}
