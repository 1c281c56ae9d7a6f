#pragma once

#include <optional>
#include <string>

#include <QObject>

namespace veltrane {

// Why changes to the settings do not reach the disk.
enum class SaveFailure {
    unreadableAtStart,  // the file could not be read at start, so it is never written over
    folderMissing,      // its folder does not exist and cannot be made (a file may stand in its place)
    folderReadOnly,     // its folder refuses writing (permissions, a read-only medium)
    diskFull,
    writeFailed,        // anything else
};

struct SaveOutage {
    SaveFailure failure = SaveFailure::writeFailed;
    // The system's own words, for the diagnostic log only.
    std::string detail;

    friend bool operator==(const SaveOutage&, const SaveOutage&) = default;
};

// Whether a store's changes reach the disk. An outage begins with a save that fails and lasts
// until a save succeeds; the window shows a notice for as long as it lasts. It is journalled
// once, when it begins: a store that fails at every change (a full disk, a folder that cannot be
// made) would otherwise add a line for every window move and every streak update.
class SaveHealth : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // A save did not reach the disk. True when it begins an outage: the caller journals it then,
    // and only then. A later failure of the same outage may bring another reason, which the
    // outage takes.
    bool failed(SaveFailure failure, std::string detail);
    // A save reached the disk: an outage ends.
    void saved();

    // The outage under way; none while saves succeed.
    const std::optional<SaveOutage>& outage() const { return _outage; }

Q_SIGNALS:
    // outage() changed: one began or ended, or its reason changed.
    void outageChanged();

private:
    std::optional<SaveOutage> _outage;
};

}  // namespace veltrane
