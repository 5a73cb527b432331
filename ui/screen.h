#pragma once

#include <QString>
#include <QWidget>

#include "ui/screen_scale.h"

// A screen of the window that is created at start-up and may stay hidden for a whole game. What
// it needs only once it is seen waits until then:
// - its widgets, when a screen builds them in build() and is created while a DeferredBuilds
//   lives: built the first time the screen is shown or asked for them (ensure_built()), since
//   building and polishing every hidden screen's widgets was a large part of start-up;
// - the application's style sheet: polishing hidden widgets under it cost more still, and a
//   screen styles its few dozen widgets in about a millisecond when the player opens it.
// Its sheet, kept sizes and layouts' spacing are written at the design size and drawn at its
// scale (ScreenScale), which follows its size: it styles itself again when the scale changes.
class Screen : public QWidget {
  Q_OBJECT

 public:
  // While one lives, the screens created leave their widgets until they are first wanted.
  class DeferredBuilds {
   public:
    DeferredBuilds() { ++deferring_; }
    ~DeferredBuilds() { --deferring_; }
    DeferredBuilds(const DeferredBuilds&) = delete;
    DeferredBuilds& operator=(const DeferredBuilds&) = delete;
  };

  explicit Screen(QWidget* parent = nullptr);

  void setVisible(bool visible) override;
  bool is_styled() const { return styled_; }
  bool is_built() const { return built_; }
  // Builds the screen's widgets if they are not built yet. Whatever reads or changes them calls
  // this first, so a caller never meets a screen without its widgets.
  void ensure_built();
  // The scale the screen is drawn at now.
  const ScreenScale& scale() const { return scale_; }

 protected:
  // Creates the screen's widgets; runs once, from ensure_built().
  virtual void build() {}
  // The last step of a building screen's constructor: builds now, unless deferred.
  void build_unless_deferred();
  // Rules of this screen's own, read after the application's, so that they win a tie.
  void set_own_style(const QString& rules);
  // Work a screen leaves until the player first opens it, run just before that first show
  // with the screen's style in place.
  virtual void prepare_first_show() {}
  // Sizes a screen measures for itself, set again whenever its scale changes (and before its
  // first show), after the sheet and the kept sizes took the new scale.
  virtual void scale_changed() {}
  bool event(QEvent* event) override;

 private:
  void apply_style();

  static inline int deferring_ = 0;
  // Restyles at the scale of the screen's size when that differs from the scale it has; true
  // when it did.
  bool follow_size();

  QString own_style_;
  ScreenScale scale_;
  bool styled_ = false;
  bool built_ = false;
};
