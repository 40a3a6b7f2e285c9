/*
 * Hashes and checks access codes with salted PBKDF2-HMAC-SHA256, using one 32-byte block. hash()
 * draws a fresh salt on each call, so the same code hashed twice gives two different texts.
 * verify() reads the iteration count and salt back from the stored text, so stored hashes still
 * verify if kIterations changes.
 */
#include "common/core/Passwords.h"
#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QStringList>

namespace passwords {
namespace {
const QString kTag = QStringLiteral("pbkdf2-sha256");
constexpr int kIterations = 20000;

QByteArray pbkdf2(const QByteArray& password, const QByteArray& salt, int iterations)
{
    // The HMAC is keyed by the password, and reset() keeps that key, so each round hashes only the
    // previous block.
    QMessageAuthenticationCode mac(QCryptographicHash::Sha256, password);
    mac.addData(salt);
    // Block index 1 as four big-endian bytes, which PBKDF2 appends to the salt for its first
    // block.
    mac.addData(QByteArray::fromHex("00000001"));
    QByteArray u = mac.result();
    QByteArray out = u;
    for (int i = 1; i < iterations; ++i) {
        mac.reset();
        mac.addData(u);
        u = mac.result();
        for (int j = 0; j < out.size(); ++j)
            out[j] = char(out[j] ^ u[j]);
    }
    return out;
}

bool equalConstantTime(const QByteArray& a, const QByteArray& b)
{
    // Only a length difference returns early. The loop visits every byte, so its time does not
    // depend on where the first difference lies.
    if (a.size() != b.size())
        return false;
    unsigned char diff = 0;
    for (int i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}
}

QString hash(const QString& clear)
{
    QByteArray salt(16, '\0');
    // Four 32-bit words fill the 16 salt bytes.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(salt.data()), salt.size() / 4);
    const QByteArray h = pbkdf2(clear.toUtf8(), salt, kIterations);
    return QStringLiteral("%1$%2$%3$%4")
        .arg(kTag)
        .arg(kIterations)
        .arg(QString::fromLatin1(salt.toBase64()), QString::fromLatin1(h.toBase64()));
}

bool isHashed(const QString& stored) { return stored.startsWith(kTag + QLatin1Char('$')); }

bool verify(const QString& stored, const QString& typed)
{
    if (!isHashed(stored))
        return !stored.isEmpty() && stored == typed;
    const QStringList parts = stored.split(QLatin1Char('$'));
    if (parts.size() != 4)
        return false;
    const int iterations = parts[1].toInt();
    if (iterations <= 0)
        return false;
    const QByteArray salt = QByteArray::fromBase64(parts[2].toLatin1());
    const QByteArray expected = QByteArray::fromBase64(parts[3].toLatin1());
    return equalConstantTime(pbkdf2(typed.toUtf8(), salt, iterations), expected);
}
}
