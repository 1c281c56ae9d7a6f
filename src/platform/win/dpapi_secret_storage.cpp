/*
 * Keeps each secret as its own file in one directory, the text sealed by the Windows
 * data-protection API for the current user. protect and unprotect wrap the two API calls and turn
 * a failure into an exception that carries the Windows error number. read, write, remove and
 * readAll map an entry key to a file name with fileNameFor and back with keyFromFileName, and
 * writes go through a temporary sibling file and replaceAtomically.
 */
#include "platform/win/dpapi_secret_storage.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#include <dpapi.h>

#include <stdexcept>

#include <QDir>
#include <QFile>

#include "platform/file_utils.h"

namespace veltrane {

namespace {

// Must run right after the failed call, before anything else can change the thread's last error.
std::string lastErrorText(const char* what) {
    return std::string(what) + " failed, Windows error " + std::to_string(static_cast<unsigned long>(GetLastError()));
}

QByteArray protect(const std::string& text) {
    DATA_BLOB in{static_cast<DWORD>(text.size()), reinterpret_cast<BYTE*>(const_cast<char*>(text.data()))};
    DATA_BLOB out{};
    // UI_FORBIDDEN makes the call fail rather than prompt; the API allocates out, and it is freed
    // with LocalFree once copied.
    if (!CryptProtectData(&in, L"Veltrane", nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out)) {
        throw std::runtime_error(lastErrorText("CryptProtectData"));
    }
    QByteArray bytes(reinterpret_cast<const char*>(out.pbData), static_cast<qsizetype>(out.cbData));
    LocalFree(out.pbData);
    return bytes;
}

std::string unprotect(const QByteArray& bytes) {
    DATA_BLOB in{static_cast<DWORD>(bytes.size()), reinterpret_cast<BYTE*>(const_cast<char*>(bytes.constData()))};
    DATA_BLOB out{};
    if (!CryptUnprotectData(&in, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out)) {
        throw std::runtime_error(lastErrorText("CryptUnprotectData"));
    }
    // The plain text is copied out first, then the system buffer is zeroed before it is freed.
    std::string text(reinterpret_cast<const char*>(out.pbData), out.cbData);
    SecureZeroMemory(out.pbData, out.cbData);
    LocalFree(out.pbData);
    return text;
}

}  // namespace

DpapiSecretStorage::DpapiSecretStorage(QString directory) : _directory(std::move(directory)) {}

QCoro::Task<std::optional<std::string>> DpapiSecretStorage::read(SecretStorageConfiguration, std::string entryKey) {
    QFile f(QDir(_directory).filePath(fileNameFor(entryKey)));
    // A missing file means no entry and is not an error; a file that exists but cannot be opened
    // or unsealed throws.
    if (!f.exists()) co_return std::nullopt;
    if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read secret entry: " + f.errorString().toStdString());
    co_return unprotect(f.readAll());
}

QCoro::Task<void> DpapiSecretStorage::write(SecretStorageConfiguration, std::string entryKey, std::string text) {
    if (!QDir().mkpath(_directory)) throw std::runtime_error("cannot create the secrets directory");
    const QString path = QDir(_directory).filePath(fileNameFor(entryKey));
    fileutils::replaceAtomically(path, path + QStringLiteral(".tmp"), protect(text));
    co_return;
}

QCoro::Task<void> DpapiSecretStorage::remove(SecretStorageConfiguration, std::string entryKey) {
    QFile f(QDir(_directory).filePath(fileNameFor(entryKey)));
    if (f.exists() && !f.remove()) throw std::runtime_error("cannot remove secret entry: " + f.errorString().toStdString());
    co_return;
}

QCoro::Task<PlatformSecretStorage::Entries> DpapiSecretStorage::readAll(SecretStorageConfiguration) {
    Entries entries;
    const QDir dir(_directory);
    if (!dir.exists()) co_return entries;
    // Only *.bin files are listed, so a leftover .bin.tmp is never read, and a name that is not
    // exact lowercase hex fails the round trip and is skipped. One entry that fails to unseal
    // throws for the whole call.
    for (const QString& name : dir.entryList({QStringLiteral("*.bin")}, QDir::Files, QDir::Name)) {
        const auto key = keyFromFileName(name);
        if (!key) continue;
        QFile f(dir.filePath(name));
        if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read secret entry: " + f.errorString().toStdString());
        entries.emplace_back(*key, unprotect(f.readAll()));
    }
    co_return entries;
}

}  // namespace veltrane
