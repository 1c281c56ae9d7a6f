#pragma once

#include <optional>
#include <string>

#include <QByteArray>
#include <QString>

#include "platform/secret_storage.h"

namespace veltrane {

// Windows: each entry is a file in a per-user directory whose content is protected by the
// data-protection API for the current user. Primary and fallback are the same storage.
class DpapiSecretStorage final : public PlatformSecretStorage {
public:
    explicit DpapiSecretStorage(QString directory);

    bool fallbackIsSeparate() const override { return false; }
    QCoro::Task<std::optional<std::string>> read(SecretStorageConfiguration, std::string entryKey) override;
    QCoro::Task<void> write(SecretStorageConfiguration, std::string entryKey, std::string text) override;
    QCoro::Task<void> remove(SecretStorageConfiguration, std::string entryKey) override;
    QCoro::Task<Entries> readAll(SecretStorageConfiguration) override;

    // File names are the hex form of the key: any key is a valid name, and no key (a "/" or a
    // "..") can point outside the directory.
    static QString fileNameFor(const std::string& entryKey) {
        return QString::fromLatin1(QByteArray(entryKey.data(), static_cast<qsizetype>(entryKey.size())).toHex()) +
               QStringLiteral(".bin");
    }
    // The key of a file written by fileNameFor, or none for any other file.
    static std::optional<std::string> keyFromFileName(const QString& fileName) {
        if (!fileName.endsWith(QStringLiteral(".bin"))) return std::nullopt;
        const QByteArray hex = fileName.left(fileName.size() - 4).toLatin1();
        const QByteArray key = QByteArray::fromHex(hex);
        if (hex.isEmpty() || key.toHex() != hex) return std::nullopt;
        return std::string(key.constData(), static_cast<std::size_t>(key.size()));
    }

private:
    QString _directory;
};

}  // namespace veltrane
