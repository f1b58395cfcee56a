#pragma once

#include <QString>

#include <optional>

namespace fb {

// The embedded engine's own Firebird root: the system's installation seen through links,
// but for its settings file, which runs the engine with one page cache per attachment
// ("ServerMode = SuperClassic") instead of one cache shared by all of them.
//
// A batch run reads the same large tables on several connections at once; in a shared
// cache every page read takes the same engine lock, and two workers on two cores spent
// a third of their time contending for it. With a cache per attachment they do not meet.
//
// The folder is named after what it was made from (the system's root and settings, the
// character-set library), so a changed installation gets a new one; it is built aside
// and renamed into place, so processes starting together never see it half made. The
// engine loads its character sets only from a library inside its root, so that library
// is copied, not linked.
class EngineRoot {
public:
    // The root made (or found made) under `cacheFolder` for the installation at
    // `systemRoot`; none when `systemRoot` is no Firebird installation or the folder
    // cannot be written.
    static std::optional<QString> prepare(const QString& systemRoot, const QString& cacheFolder);

    // Points the client library, before it loads, at such a root for this machine's
    // installation, kept in the user's cache folder. Nothing changes when FIREBIRD is
    // already set (an administrator's own root) or no installation is found: the engine
    // then runs as configured. Called once per process; later calls do nothing.
    static void useForEmbeddedEngine();
};

}  // namespace fb
