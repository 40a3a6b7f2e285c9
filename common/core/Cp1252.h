#pragma once
#include <QByteArray>
#include <QString>

// The Western 8-bit code page of the files the system exchanges (CSV lists,
// link file, exports, imported journals). It differs from Latin-1 on 0x80–0x9F
// (€ ‚ ƒ „ … † ‡ ˆ ‰ Š ‹ Œ Ž ‘ ’ “ ” • – — ˜ ™ š › œ ž Ÿ).
namespace cp1252 {
// A character the code page lacks becomes '?', one per character.
QByteArray encode(const QString& text);
QString decode(const QByteArray& bytes);
}
