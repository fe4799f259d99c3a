/*
 * Keeps one status and one set of values that SaveCache replaces together, unless the lock is set.
 */
#pragma once
// RemotesCache: the facade's in-memory values and status. While locked it keeps both whatever is saved.
#include "publisher-sdk/remote-config/remote_config_values.h"

namespace QuenloSDK::Module::RemoteConfig {

class RemotesCache {
public:
    RemoteConfigStatus Status() const { return _status; }
    bool IsLocked() const { return _isLocked; }
    const ::QuenloSDK::Module::RemoteConfig::KeyValues& KeyValues() const { return _keyValues; }

    // A save made while locked is dropped, not queued, so unlocking later does not bring it back.
    void SaveCache(RemoteConfigStatus status, ::QuenloSDK::Module::RemoteConfig::KeyValues data) {
        if (_isLocked) return;
        // Null data becomes EmptyKeyValues(), the same value the cache starts with.
        _keyValues = data ? std::move(data) : EmptyKeyValues();
        _status = status;
    }
    void SetLock(bool isLocked) { _isLocked = isLocked; }

private:
    RemoteConfigStatus _status = RemoteConfigStatus::NotInitialized;
    bool _isLocked = false;
    ::QuenloSDK::Module::RemoteConfig::KeyValues _keyValues = EmptyKeyValues();
};

}  // namespace QuenloSDK::Module::RemoteConfig
