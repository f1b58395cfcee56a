#include "core/fb/EngineRoot.h"

#include "TestFiles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

using unit_testing::readFile;
using unit_testing::writeFile;

// An installation as the packages lay it out: settings, plugins, messages, character sets.
struct Installation {
    QTemporaryDir folder;
    QString root = folder.filePath(u"firebird/3.0"_s);

    Installation()
    {
        writeFile(root + u"/firebird.conf"_s,
                  "# settings\nServerMode = Super\nDefaultDbCachePages = 1024\nWireCrypt = Enabled\n");
        writeFile(root + u"/plugins/libEngine12.so"_s, "engine");
        writeFile(root + u"/firebird.msg"_s, "messages");
        writeFile(root + u"/intl/fbintl.conf"_s, "intl_module = fbintl { filename = $(root)/intl/fbintl }\n");
        writeFile(root + u"/intl/libfbintl.so"_s, "character sets");
    }
};

// The engine's root is the installation but for its mode: the administrator's other
// settings stay, the installation's files are reached through links, and the character
// sets are copies (the engine loads them only from inside its own root).
TEST(EngineRoot, IsTheInstallationButForTheEnginesMode)
{
    Installation installation;
    QTemporaryDir cache;
    const std::optional<QString> root = fb::EngineRoot::prepare(installation.root, cache.path());
    ASSERT_TRUE(root);
    EXPECT_TRUE(root->startsWith(cache.path() + u"/firebird-"_s)) << root->toStdString();

    const QString settings = QString::fromUtf8(readFile(*root + u"/firebird.conf"_s));
    EXPECT_FALSE(settings.contains(u"ServerMode = Super\n"_s)) << settings.toStdString();
    EXPECT_TRUE(settings.endsWith(u"\nServerMode = SuperClassic\n"_s)) << settings.toStdString();
    EXPECT_TRUE(settings.contains(u"DefaultDbCachePages = 1024\nWireCrypt = Enabled\n"_s)) << settings.toStdString();

    EXPECT_EQ(QFileInfo(*root + u"/plugins"_s).symLinkTarget(),
              QFileInfo(installation.root + u"/plugins"_s).filePath());
    EXPECT_EQ(readFile(*root + u"/plugins/libEngine12.so"_s), "engine");
    EXPECT_EQ(readFile(*root + u"/firebird.msg"_s), "messages");
    for (const QString& file : {u"fbintl.conf"_s, u"libfbintl.so"_s}) {
        const QFileInfo copied(*root + u"/intl/"_s + file);
        EXPECT_FALSE(copied.isSymLink()) << file.toStdString();
        EXPECT_EQ(readFile(copied.filePath()), readFile(installation.root + u"/intl/"_s + file)) << file.toStdString();
    }
    // Nothing half made is left beside it.
    EXPECT_EQ(QDir(cache.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), 1);
}

// A second program finds the root made; an installation changed (an upgrade, a new
// setting) gets a root of its own instead of one made from the old files.
TEST(EngineRoot, IsMadeOnceAndAnewWhenTheInstallationChanges)
{
    Installation installation;
    QTemporaryDir cache;
    const std::optional<QString> first = fb::EngineRoot::prepare(installation.root, cache.path());
    ASSERT_TRUE(first);
    EXPECT_EQ(fb::EngineRoot::prepare(installation.root, cache.path()), first);

    writeFile(installation.root + u"/intl/libfbintl.so"_s, "character sets, version 2");
    const std::optional<QString> upgraded = fb::EngineRoot::prepare(installation.root, cache.path());
    ASSERT_TRUE(upgraded);
    EXPECT_NE(upgraded, first);
    EXPECT_EQ(readFile(*upgraded + u"/intl/libfbintl.so"_s), "character sets, version 2");

    writeFile(installation.root + u"/firebird.conf"_s, "ServerMode = Super\nDefaultDbCachePages = 4096\n");
    const std::optional<QString> resettled = fb::EngineRoot::prepare(installation.root, cache.path());
    ASSERT_TRUE(resettled);
    EXPECT_NE(resettled, upgraded);
    EXPECT_TRUE(readFile(*resettled + u"/firebird.conf"_s).startsWith("\nDefaultDbCachePages = 4096\n"));
}

TEST(EngineRoot, NoneWhereThereIsNoInstallationOrNoRoomForIt)
{
    QTemporaryDir empty;
    QTemporaryDir cache;
    EXPECT_FALSE(fb::EngineRoot::prepare(empty.path(), cache.path()));

    Installation installation;
    const QString underAFile = installation.root + u"/firebird.msg/cache"_s;
    EXPECT_FALSE(fb::EngineRoot::prepare(installation.root, underAFile));
}

}  // namespace
