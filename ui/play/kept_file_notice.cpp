/*
 * Gathers notes about unreadable files in one box laid over the middle of the play screen's menu
 * bar. Each tell method builds a sentence and hands it to add_note(), which appends it, refreshes
 * the text, then styles, places and shows the box. A filter on the play screen places it again on
 * resize, and dismissing empties the list, so a later note starts alone.
 */
#include "ui/play/kept_file_notice.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "ui/play/play_layout.h"
#include "ui/theme.h"

KeptFileNotice::KeptFileNotice(QWidget* play_screen) : QWidget(play_screen) {
  setObjectName(QStringLiteral("KeptFileNotice"));
  // A subclass of QWidget does not paint the background of a style sheet without this attribute.
  setAttribute(Qt::WA_StyledBackground);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(8, 4, 4, 4);
  text_ = new QLabel(this);
  text_->setObjectName(QStringLiteral("KeptFileText"));
  text_->setWordWrap(true);
  text_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  dismiss_ = new QPushButton(QStringLiteral("\u2715"), this);
  dismiss_->setObjectName(QStringLiteral("DismissKeptFile"));
  dismiss_->setAccessibleName(tr("Dismiss"));
  dismiss_->setAccessibleDescription(tr("Hides the note about the kept deck file"));
  // A click on the button leaves the keyboard focus where it was.
  dismiss_->setFocusPolicy(Qt::NoFocus);
  row->addWidget(text_, 1);
  row->addWidget(dismiss_, 0, Qt::AlignTop);
  connect(dismiss_, &QPushButton::clicked, this, &KeptFileNotice::dismiss);
  play_screen->installEventFilter(this);
  hide();
  theme::follow(this, [this] {
    // An empty sheet means no note has been told yet. Otherwise it is cleared first, because
    // style_once() returns early while one is set.
    if (styleSheet().isEmpty()) return;
    setStyleSheet(QString());
    style_once();
  });
}

QString KeptFileNotice::tell(const QString& deck_name, const QString& kept_file,
                             bool composition_kept) {
  // The two-argument arg() fills both places in one pass, so a deck name that holds "%2" is not
  // filled in itself.
  return add_note(composition_kept
                      ? tr("The deck file of %1 could not be read whole, so its cards were "
                           "shuffled into a full deck. The old file is kept as %2.")
                            .arg(deck_name, kept_file)
                      : tr("The deck file of %1 could not be read, so a fresh deck was dealt. "
                           "The old file is kept as %2.")
                            .arg(deck_name, kept_file));
}

QString KeptFileNotice::tell_file(const QString& file_name, const QString& kept_file) {
  return add_note(tr("The file %1 could not be read, so Brevask started it afresh. The old file "
                     "is kept as %2.")
                      .arg(file_name, kept_file));
}

QString KeptFileNotice::tell_history_kept(const QString& kept_file) {
  return add_note(kept_file.isEmpty()
                      ? tr("Part of the history could not be read, so those steps cannot be "
                           "taken back. Play goes on.")
                      : tr("Part of the history could not be read, so those steps cannot be "
                           "taken back. Play goes on; the file is kept in the history folder as "
                           "%1.")
                            .arg(kept_file));
}

QString KeptFileNotice::add_note(const QString& note) {
  notes_.append(note);
  text_->setText(text());
  setAccessibleName(text());
  style_once();
  // Placed after the text and the sheet are set, since both change the wrapped height that is
  // measured.
  place();
  show();
  raise();
  return note;
}

// Styled when first told, not when made: a sheet polishes the note and its children, which a
// start-up that shows no note need not pay for.
void KeptFileNotice::style_once() {
  if (!styleSheet().isEmpty()) return;
  setStyleSheet(theme::compact_control_rules() +
                QStringLiteral("#KeptFileNotice { background: %1; border: 1px solid %3;"
                               "  border-radius: 8px; }"
                               "#KeptFileText { font-size: 12px; color: %2; }"
                               "#DismissKeptFile { min-height: 0px; padding: 0px 6px;"
                               "  font-size: 11px; }")
                    .arg(theme::panel_colour().name(), theme::text_colour().name(),
                         theme::muted_line_colour().name()));
}

QString KeptFileNotice::text() const {
  return notes_.join(QLatin1Char('\n'));
}

void KeptFileNotice::dismiss() {
  notes_.clear();
  text_->clear();
  hide();
}

bool KeptFileNotice::eventFilter(QObject* watched, QEvent* event) {
  // Measuring the wrapped text polishes and lays out the note, so a hidden note waits for tell().
  if (watched == parent() && event->type() == QEvent::Resize && !isHidden()) place();
  // The base filter returns false, so the play screen still gets its own resize.
  return QWidget::eventFilter(watched, event);
}

void KeptFileNotice::place() {
  const QRect area = PlayLayout(parentWidget()->size(), false).bar_middle();
  // In a bar 40 high, text that needs 28 gets 28 and text that needs 60 is held to 40. A negative
  // answer from heightForWidth() becomes 0, and the box then takes the full height of the bar.
  const int height = std::min(area.height(), std::max(heightForWidth(area.width()), 0));
  setGeometry(area.left(), area.top(), area.width(), height > 0 ? height : area.height());
}
