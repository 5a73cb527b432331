// The translation files themselves: every language complete, and no translation that loses or
// invents a placeholder, a plural form or a picture of its source. Runs on the .ts files, so a
// text added by a change and not yet translated fails here rather than showing English.

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <QXmlStreamReader>

#include <set>
#include <string>
#include <vector>

namespace {

struct Message {
  QString context;
  QString source;
  bool numerus = false;
  bool unfinished = false;
  QStringList forms;  // one translation, or one per plural form
};

std::vector<Message> read_messages(const QString& path) {
  std::vector<Message> messages;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return messages;
  QXmlStreamReader xml(&file);
  QString context;
  Message message;
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement()) continue;
    const auto name = xml.name();
    if (name == QLatin1String("name")) {
      context = xml.readElementText();
    } else if (name == QLatin1String("message")) {
      message = Message();
      message.context = context;
      message.numerus = xml.attributes().value("numerus") == QLatin1String("yes");
    } else if (name == QLatin1String("source")) {
      message.source = xml.readElementText();
    } else if (name == QLatin1String("translation")) {
      message.unfinished = xml.attributes().value("type") == QLatin1String("unfinished");
      if (!message.numerus) {
        message.forms.append(xml.readElementText());
        messages.push_back(message);
      }
    } else if (name == QLatin1String("numerusform")) {
      message.forms.append(xml.readElementText());
      if (message.forms.size() == 2) messages.push_back(message);
    }
  }
  EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
  return messages;
}

// %1 to %99 and %n, each once however often it stands in the text.
std::set<std::string> placeholders(const QString& text) {
  static const QRegularExpression marker(QStringLiteral("%(\\d+|n)"));
  std::set<std::string> found;
  for (const auto& match : marker.globalMatch(text)) found.insert(match.captured().toStdString());
  return found;
}

std::vector<std::string> pictures(const QString& text) {
  static const QRegularExpression picture(QStringLiteral("\\[img[^\\]]*\\]([^\\[]*)\\[/img\\]"));
  std::vector<std::string> found;
  for (const auto& match : picture.globalMatch(text))
    found.push_back(match.captured(1).toStdString());
  return found;
}

std::vector<std::string> translation_files() {
  const QDir folder(QStringLiteral(BREVASK_TRANSLATIONS_DIR));
  std::vector<std::string> paths;
  for (const QString& name : folder.entryList({QStringLiteral("brevask_*.ts")}, QDir::Files))
    paths.push_back(folder.filePath(name).toStdString());
  return paths;
}

class TranslationFileTest : public ::testing::TestWithParam<std::string> {};

TEST_P(TranslationFileTest, EveryTextIsTranslatedWithThePlaceholdersAndPicturesOfItsSource) {
  const std::vector<Message> messages = read_messages(QString::fromStdString(GetParam()));
  ASSERT_FALSE(messages.empty());
  for (const Message& message : messages) {
    const std::string where =
        (message.context + QStringLiteral(": ") + message.source).toStdString();
    EXPECT_FALSE(message.unfinished) << where;
    for (const QString& form : message.forms) {
      EXPECT_FALSE(form.isEmpty()) << where;
      EXPECT_EQ(placeholders(form), placeholders(message.source))
          << where << " -> " << form.toStdString();
      EXPECT_EQ(pictures(form), pictures(message.source)) << where << " -> " << form.toStdString();
    }
  }
}

// The files are named after their language; each one found is checked.
INSTANTIATE_TEST_SUITE_P(
    Languages, TranslationFileTest, ::testing::ValuesIn(translation_files()), [](const auto& info) {
      return QFileInfo(QString::fromStdString(info.param)).baseName().toStdString();
    });

TEST(TranslationFiles, EnglishGermanAndFrenchAreThere) {
  QStringList names;
  for (const std::string& path : translation_files())
    names.append(QFileInfo(QString::fromStdString(path)).fileName());
  for (const char* expected : {"brevask_en.ts", "brevask_de.ts", "brevask_fr.ts"})
    EXPECT_TRUE(names.contains(QLatin1String(expected))) << expected;
}

}  // namespace
