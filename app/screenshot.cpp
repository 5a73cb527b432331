#include "app/screenshot.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>

#include "app/brevask.h"

int take_screenshot(Brevask& window, const std::string& file, int draws) {
  window.draw_cards(draws);
  QCoreApplication::processEvents();
  QImage image(window.size() * 2, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(2.0);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  window.render(&painter);
  painter.end();
  if (!image.save(QString::fromStdString(file), "PNG")) {
    std::fprintf(stderr, "brevask: cannot write %s\n", file.c_str());
    return 1;
  }
  return 0;
}
