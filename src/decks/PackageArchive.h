#pragma once

#include <QByteArray>
#include <QString>

class QFile;
struct zip;

// A zip package read in place, only read: its members' names and their bytes, each member
// bounded (see DeckLimits.h) before and while it is unpacked. Nothing is written by a member's
// name. Throws DeckError for a damaged package or a member too large.
class PackageArchive
{
public:
    // Whether the bytes begin as a zip archive does.
    static bool looksLikeZip(QByteArrayView beginning);

    explicit PackageArchive(const QString& path);
    ~PackageArchive();
    PackageArchive(const PackageArchive&) = delete;
    PackageArchive& operator=(const PackageArchive&) = delete;

    bool contains(const QString& name) const;
    // The member's bytes, at most maxBytes.
    QByteArray member(const QString& name, qint64 maxBytes) const;
    // Writes the member to out, at most maxBytes.
    void copyMember(const QString& name, QFile& out, qint64 maxBytes) const;

private:
    template<typename Sink>
    void readMember(const QString& name, qint64 maxBytes, Sink&& sink) const;

    QString m_path;
    zip* m_zip = nullptr;
};
