#include "assets/art_generator.h"

#include <QFile>
#include <QTextStream>
#include <algorithm>
#include <atomic>
#include <thread>

#include "assets/app_icon_painter.h"
#include "assets/art_style.h"
#include "assets/card_painter.h"
#include "assets/icon_art.h"
#include "assets/icon_painter.h"
#include "image/packed_image.h"
#include "model/char_data.h"
#include "model/tables/perk_tables.h"
#include "platform/asset_search.h"

using namespace art;

namespace {

constexpr std::string_view QV_PREFIX = "qv_";
constexpr std::string_view PNG_SUFFIX = ".png";
constexpr unsigned MAX_THREADS = 16;

QString to_qstring(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

bool is_qv_effect(std::string_view name) {
  const auto& names = qv_effects();
  return std::find(names.begin(), names.end(), name) != names.end();
}

QString edition_prefix(Edition edition) {
  return edition == Edition::qv ? to_qstring(QV_PREFIX) : QString();
}

}  // namespace

ArtGenerator::ArtGenerator(const QDir& folder, bool initials_allowed)
    : folder_(folder), initials_allowed_(initials_allowed) {}

bool ArtGenerator::run() {
  if (!prepare_folder() || !plan_roster()) return false;
  plan_effects();
  plan(AppIconPainter::WINDOW_ICON_FILE,
       [] { return AppIconPainter::icon(AppIconPainter::WINDOW_ICON_PIXELS); });
  const bool complete = plan_perk_text_images();
  return draw_all() && complete && write_manifest();
}

// Written last, so a folder whose drawing stopped half-way has no manifest and reads as
// incomplete to the application.
bool ArtGenerator::write_manifest() const {
  QFile manifest(folder_.filePath(QString::fromUtf8(platform::AssetSearch::MANIFEST)));
  if (!manifest.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    QTextStream(stderr) << "brevask_artgen: cannot write " << manifest.fileName() << "\n";
    return false;
  }
  QTextStream out(&manifest);
  for (const QString& file : files_) {
    for (const bool halved : {false, true})
      out << QString::fromStdString(PackedImage::twin_of(file.toStdString(), halved)) << "\n";
  }
  return true;
}

// Images left from an earlier run would hide one that is no longer drawn.
bool ArtGenerator::prepare_folder() {
  if (!folder_.mkpath(QStringLiteral("."))) {
    QTextStream(stderr) << "brevask_artgen: cannot create " << folder_.path() << "\n";
    return false;
  }
  for (const QString& stale :
       folder_.entryList({QStringLiteral("*.png"), QStringLiteral("*.brvp")}, QDir::Files))
    folder_.remove(stale);
  folder_.remove(QString::fromUtf8(platform::AssetSearch::MANIFEST));
  return true;
}

void ArtGenerator::plan_effects() {
  for (const IconArt& art : effect_art()) {
    const QString stem = to_qstring(art.name);
    std::vector<Edition> editions = {Edition::base};
    if (is_qv_effect(art.name)) editions.push_back(Edition::qv);
    for (Edition edition : editions) {
      const QString name = edition_prefix(edition) + stem;
      plan(name + QStringLiteral("_card.png"),
           [art, edition] { return CardPainter::card(art, edition); });
      plan(name + QStringLiteral(".png"),
           [art, edition] { return IconPainter::icon(art, edition); });
    }
  }
}

// The badges are the emoji font's pictures; a build that would quietly draw initials instead
// must be asked for.
bool ArtGenerator::plan_roster() {
  if (!roster_.has_emoji_font()) {
    if (!initials_allowed_) {
      QTextStream(stderr) << "brevask_artgen: the emoji font " << EMOJI_FONT_FILE
                          << " is missing: install the package fonts-noto-color-emoji, or "
                             "configure with -DBREVASK_DRAW_INITIALS=ON to draw the roster "
                             "badges as initials\n";
      return false;
    }
    QTextStream(stderr) << "brevask_artgen: no emoji font, roster badges show initials\n";
  }
  for (std::string_view name : CharData::ICONS)
    plan(QStringLiteral("wh_") + to_qstring(name) + QStringLiteral(".png"),
         [this, name] { return roster_.badge(name); });
  return true;
}

// Most perk-text images are side icons planned already; the rest are icons of the same family
// named without a number ("pull.png") or equipment slots ("chest.png").
bool ArtGenerator::plan_perk_text_images() {
  bool complete = true;
  for (std::string_view file : perk_text_images()) {
    if (files_.count(to_qstring(file)) > 0) continue;
    std::string_view stem = file.substr(0, file.size() - std::min(file.size(), PNG_SUFFIX.size()));
    Edition edition = Edition::base;
    if (stem.starts_with(QV_PREFIX)) {
      edition = Edition::qv;
      stem.remove_prefix(QV_PREFIX.size());
    }
    const std::optional<IconArt> art = file.ends_with(PNG_SUFFIX) ? find_art(stem) : std::nullopt;
    if (!art) {
      QTextStream(stderr) << "brevask_artgen: a perk text names " << to_qstring(file)
                          << ", which has no artwork; add it to assets/icon_art.cpp\n";
      complete = false;
      continue;
    }
    plan(to_qstring(file), [art = *art, edition] { return IconPainter::icon(art, edition); });
  }
  return complete;
}

void ArtGenerator::plan(const QString& file, std::function<QImage()> draw) {
  if (!files_.insert(file).second) return;
  jobs_.push_back({file, std::move(draw)});
}

// Painting into a QImage and writing a PNG are safe on any thread; the images are independent,
// so they are shared out over the cores to keep the build step short.
bool ArtGenerator::draw_all() const {
  std::atomic<std::size_t> next = 0;
  std::atomic<bool> all_saved = true;
  const auto worker = [&] {
    for (std::size_t job = next++; job < jobs_.size(); job = next++)
      if (!draw_and_save(jobs_[job])) all_saved = false;
  };
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  std::vector<std::thread> workers;
  for (unsigned i = 1; i < std::min(cores, MAX_THREADS); ++i) workers.emplace_back(worker);
  worker();
  for (std::thread& thread : workers) thread.join();
  return all_saved;
}

// Only the packed twins are written: they are what the application reads, and a PNG beside
// them would be the same image installed twice.
bool ArtGenerator::draw_and_save(const Job& job) const {
  const auto twin = [&](bool halved) {
    return folder_.filePath(
        QString::fromStdString(PackedImage::twin_of(job.file.toStdString(), halved)));
  };
  const QImage drawn = job.draw();
  const QImage halved =
      drawn.scaled(drawn.size() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  if (PackedImage::write(drawn, twin(false)) && PackedImage::write(halved, twin(true))) return true;
  QTextStream(stderr) << "brevask_artgen: cannot write the packed twins of " << job.file << "\n";
  return false;
}
