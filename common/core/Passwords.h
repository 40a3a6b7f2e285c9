#pragma once
#include <QString>

// Access codes are kept as salted PBKDF2-HMAC-SHA256 hashes:
// "pbkdf2-sha256$<iterations>$<salt base64>$<hash base64>".
namespace passwords {
QString hash(const QString& clear);
bool isHashed(const QString& stored);
// A stored value from before hashing is compared in clear, so old lists still open.
bool verify(const QString& stored, const QString& typed);
}
