/*
 * Prepares the window as the options ask and paints it straight into an image, which is saved as a
 * PNG. The order matters: the seed must be set before cards are drawn, and pending events are
 * handled before a screen is opened and again before painting. An unreachable screen returns 2 and
 * a failed save returns 1.
 */
#include "app/screenshot.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <memory>

#include "app/brevask.h"
#include "app/launch_options.h"
#include "app/picture_screens.h"
#include "platform/random.h"

int take_screenshot(Brevask& window, const LaunchOptions& options) {
  if (options.screenshot_size)
    window.resize(options.screenshot_size->width, options.screenshot_size->height);
  // A seed draws the same cards on every run, so a picture comes out the same each time.
  if (options.seed)
    window.shared_deck().set_random(std::make_unique<platform::Random>(*options.seed));
  window.draw_cards(options.screenshot_draws);
  QCoreApplication::processEvents();
  if (options.screenshot_show && !show_screen_for_picture(window, *options.screenshot_show)) {
    std::fprintf(stderr, "brevask: cannot show %s\n", options.screenshot_show->c_str());
    return 2;
  }
  QCoreApplication::processEvents();
  // Twice the pixels at a device pixel ratio of 2, so a 400 by 300 window gives a sharper 800 by
  // 600 picture with the same layout.
  QImage image(window.size() * 2, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(2.0);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  window.render(&painter);
  // Painting must be finished before the image is saved.
  painter.end();
  const std::string& file = *options.screenshot_file;
  if (!image.save(QString::fromStdString(file), "PNG")) {
    std::fprintf(stderr, "brevask: cannot write %s\n", file.c_str());
    return 1;
  }
  return 0;
}
