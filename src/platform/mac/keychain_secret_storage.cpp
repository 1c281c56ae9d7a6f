/*
 * Keeps secrets as generic-password items in the macOS keychain, under one service name, with the
 * entry key as the account. Queries are Core Foundation dictionaries built by baseQuery and
 * itemQuery and owned through CfRef, so every path that returns or throws releases them. The
 * primary configuration goes to the data-protection keychain and the fallback to the classic one.
 * Each call runs synchronously inside its coroutine and completes before its first suspension.
 * Failures throw with the OSStatus in the text.
 */
#include "platform/mac/keychain_secret_storage.h"

#include <CoreFoundation/CoreFoundation.h>
#include <Security/Security.h>

#include <stdexcept>

namespace veltrane {

namespace {

// Owns one Core Foundation reference.
template <typename T>
class CfRef {
public:
    // Takes ownership of a reference returned by a Create or Copy call; out() lets a Copy function
    // write its result straight into the holder.
    explicit CfRef(T ref = nullptr) : _ref(ref) {}
    CfRef(const CfRef&) = delete;
    CfRef& operator=(const CfRef&) = delete;
    ~CfRef() {
        if (_ref) CFRelease(_ref);
    }
    T get() const { return _ref; }
    T* out() { return &_ref; }

private:
    T _ref;
};

CFStringRef makeString(const std::string& s) {
    return CFStringCreateWithBytes(kCFAllocatorDefault, reinterpret_cast<const UInt8*>(s.data()),
                                   static_cast<CFIndex>(s.size()), kCFStringEncodingUTF8, false);
}

std::string toStdString(CFStringRef s) {
    if (!s) return {};
    const CFIndex length = CFStringGetLength(s);
    // The maximum size allows for worst-case UTF-8 expansion, plus one byte for the terminator.
    // After conversion the string is trimmed to the bytes actually written up to the NUL.
    const CFIndex max = CFStringGetMaximumSizeForEncoding(length, kCFStringEncodingUTF8) + 1;
    std::string out(static_cast<std::size_t>(max), '\0');
    if (!CFStringGetCString(s, out.data(), max, kCFStringEncodingUTF8)) return {};
    out.resize(std::char_traits<char>::length(out.c_str()));
    return out;
}

[[noreturn]] void fail(const char* what, OSStatus status) {
    // The status number stays in the text: -34018 tells the store to use the classic keychain.
    throw std::runtime_error(std::string("Keychain ") + what + " failed (" + std::to_string(static_cast<long>(status)) + ")");
}

// The caller owns the returned dictionary. The dictionary retains `service` through its value
// callbacks, so releasing the local CfRef at the end of this scope is fine.
CFMutableDictionaryRef baseQuery(SecretStorageConfiguration configuration) {
    CFMutableDictionaryRef q = CFDictionaryCreateMutable(kCFAllocatorDefault, 0, &kCFTypeDictionaryKeyCallBacks,
                                                         &kCFTypeDictionaryValueCallBacks);
    CfRef<CFStringRef> service(makeString(KeychainSecretStorage::serviceName));
    CFDictionarySetValue(q, kSecClass, kSecClassGenericPassword);
    CFDictionarySetValue(q, kSecAttrService, service.get());
    if (configuration == SecretStorageConfiguration::primary) {
        CFDictionarySetValue(q, kSecUseDataProtectionKeychain, kCFBooleanTrue);
    }
    return q;
}

// Narrows the service query to one item by using the entry key as the account.
CFMutableDictionaryRef itemQuery(SecretStorageConfiguration configuration, const std::string& key) {
    CFMutableDictionaryRef q = baseQuery(configuration);
    CfRef<CFStringRef> account(makeString(key));
    CFDictionarySetValue(q, kSecAttrAccount, account.get());
    return q;
}

}  // namespace

QCoro::Task<std::optional<std::string>> KeychainSecretStorage::read(SecretStorageConfiguration configuration,
                                                                    std::string entryKey) {
    CfRef<CFMutableDictionaryRef> q(itemQuery(configuration, entryKey));
    // With ReturnData and a limit of one, a successful match yields a single CFData holding the
    // secret.
    CFDictionarySetValue(q.get(), kSecReturnData, kCFBooleanTrue);
    CFDictionarySetValue(q.get(), kSecMatchLimit, kSecMatchLimitOne);
    CfRef<CFTypeRef> result;
    const OSStatus status = SecItemCopyMatching(q.get(), result.out());
    if (status == errSecItemNotFound) co_return std::nullopt;
    if (status != errSecSuccess) fail("read", status);
    auto data = static_cast<CFDataRef>(result.get());
    co_return std::string(reinterpret_cast<const char*>(CFDataGetBytePtr(data)), static_cast<std::size_t>(CFDataGetLength(data)));
}

QCoro::Task<void> KeychainSecretStorage::write(SecretStorageConfiguration configuration, std::string entryKey,
                                               std::string text) {
    CfRef<CFDataRef> data(CFDataCreate(kCFAllocatorDefault, reinterpret_cast<const UInt8*>(text.data()),
                                       static_cast<CFIndex>(text.size())));
    CfRef<CFMutableDictionaryRef> q(itemQuery(configuration, entryKey));
    CfRef<CFMutableDictionaryRef> update(CFDictionaryCreateMutable(kCFAllocatorDefault, 0, &kCFTypeDictionaryKeyCallBacks,
                                                                   &kCFTypeDictionaryValueCallBacks));
    CFDictionarySetValue(update.get(), kSecValueData, data.get());
    // Updates in place first and adds only when no item exists. The accessibility class is
    // therefore set only on a new item, and an existing item keeps its own.
    OSStatus status = SecItemUpdate(q.get(), update.get());
    if (status == errSecItemNotFound) {
        CFDictionarySetValue(q.get(), kSecValueData, data.get());
        CFDictionarySetValue(q.get(), kSecAttrAccessible, kSecAttrAccessibleAfterFirstUnlockThisDeviceOnly);
        status = SecItemAdd(q.get(), nullptr);
    }
    if (status != errSecSuccess) fail("write", status);
    co_return;
}

QCoro::Task<void> KeychainSecretStorage::remove(SecretStorageConfiguration configuration, std::string entryKey) {
    CfRef<CFMutableDictionaryRef> q(itemQuery(configuration, entryKey));
    const OSStatus status = SecItemDelete(q.get());
    // Removing an entry that does not exist counts as success.
    if (status != errSecSuccess && status != errSecItemNotFound) fail("delete", status);
    co_return;
}

QCoro::Task<PlatformSecretStorage::Entries> KeychainSecretStorage::readAll(SecretStorageConfiguration configuration) {
    CfRef<CFMutableDictionaryRef> q(baseQuery(configuration));
    CFDictionarySetValue(q.get(), kSecReturnData, kCFBooleanTrue);
    CFDictionarySetValue(q.get(), kSecReturnAttributes, kCFBooleanTrue);
    // With both Return flags and no limit, a success yields an array of dictionaries, each with
    // the item's attributes and data.
    CFDictionarySetValue(q.get(), kSecMatchLimit, kSecMatchLimitAll);
    CfRef<CFTypeRef> result;
    const OSStatus status = SecItemCopyMatching(q.get(), result.out());
    Entries entries;
    // No matching items gives an empty list, not an error.
    if (status == errSecItemNotFound) co_return entries;
    if (status != errSecSuccess) fail("list", status);
    auto items = static_cast<CFArrayRef>(result.get());
    for (CFIndex i = 0; i < CFArrayGetCount(items); ++i) {
        auto item = static_cast<CFDictionaryRef>(CFArrayGetValueAtIndex(items, i));
        auto account = static_cast<CFStringRef>(CFDictionaryGetValue(item, kSecAttrAccount));
        auto data = static_cast<CFDataRef>(CFDictionaryGetValue(item, kSecValueData));
        // Items missing an account or data are skipped.
        if (!account || !data) continue;
        entries.emplace_back(toStdString(account), std::string(reinterpret_cast<const char*>(CFDataGetBytePtr(data)),
                                                               static_cast<std::size_t>(CFDataGetLength(data))));
    }
    co_return entries;
}

}  // namespace veltrane
