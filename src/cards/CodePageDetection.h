#pragma once

#include <QByteArray>
#include <QByteArrayView>

// The single-byte code page that reads bytes best (windows-1250 to 1257, KOI8-R, KOI8-U, IBM866
// and the ISO-8859 pages): each page's reading is judged by how many of its words beyond ASCII
// are words of a language written in that page (letters of its alphabet, in lower case,
// capitalised or all capitals). A reading with control characters, as an ISO page gives bytes
// 0x80 to 0x9F, is none. Of Latin readings equally good, the one whose letters a smaller
// alphabet explains wins; readings still equal are told apart by ICU's charset detector when it
// is clearly sure, else by the locale's page. localeCharset may name its page in any spelling
// ("CP1251"). Bytes that are all ASCII, and a charset that is not one of those pages, give
// localeCharset; bytes that no page reads as words give the locale's page, or its Windows twin
// when the bytes hold 0x80 to 0x9F. Only the first 64 KB are looked at.
QByteArray detectCodePage(QByteArrayView bytes, const QByteArray& localeCharset);
