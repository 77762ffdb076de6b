// Makes tests/fixtures/decks/anki2-basic.apkg with the npm package anki-apkg-export 4.0.3, a
// writer of Anki's oldest packages (collection.anki2, the note type Basic with Front and Back).
// Usage: (in a folder with the package installed) node anki-apkg-fixture.js <output file>
const fs = require('fs');
const AnkiExport = require('anki-apkg-export').default;

const apkg = new AnkiExport('Animals');
apkg.addMedia('cat.jpg', Buffer.from('not a picture'));
apkg.addCard('<span style="color: red">cat</span>', 'кошка<br>кот [sound:cat.mp3]');
apkg.addCard('dog <img src="cat.jpg" />', '<div>собака</div><div>пёс</div>');
apkg.addCard('He ___ home.', 'He [went] home.', { tags: ['grammar'] });
apkg.addCard('a &lt; b &amp;&nbsp;c', 'a = b');
apkg.addCard('', '');
apkg.save().then(zip => fs.writeFileSync(process.argv[2], zip, 'binary'));
