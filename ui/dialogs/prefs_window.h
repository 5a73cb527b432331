#pragma once

#include <QWidget>

#include "ui/screen.h"

class QGridLayout;
class QPushButton;
namespace platform {
class Random;
}

// The four preferences as toggles. Their states are only read by the controller when Done is
// pressed, so a toggle raises nothing of its own.
class PrefsWindow : public Screen {
  Q_OBJECT

 public:
  explicit PrefsWindow(QWidget* parent = nullptr);

  void set_swap(bool do_swap);
  void set_tap_to_draw(bool do_tap);
  void set_qv_icons(bool do_qv);
  void set_qv_perks(bool do_qv);
  bool get_swap() const;
  bool get_tap_to_draw() const;
  bool get_qv_icons() const;
  bool get_qv_perks() const;

  void test_tick(platform::Random& rando_in);

 signals:
  void prefs_done();

 protected:
  void build() override;

 private:
  struct Toggle {
    const char* object_name;
    const char* caption;
    const char* explanation;
  };

  QPushButton* add_toggle(QGridLayout* grid, int index, const Toggle& toggle_in);

  QPushButton* swap_toggle_ = nullptr;
  QPushButton* tap_toggle_ = nullptr;
  QPushButton* qv_icons_toggle_ = nullptr;
  QPushButton* qv_perks_toggle_ = nullptr;
};
