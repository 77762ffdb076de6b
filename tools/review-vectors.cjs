// Writes the scheduler's test vectors: review histories and what the reference scheduler makes
// of them (ts-fsrs, its version-6 default parameters, desired retention 0.9, no fuzz, the
// long-term scheduler: a review on the day of the one before counts as 0 days elapsed).
// With ts-fsrs installed by npm in a scratch folder outside the project:
//   NODE_PATH=<scratch>/node_modules node tools/review-vectors.cjs > tests/fixtures/review/vectors.tsv
const { fsrs, createEmptyCard, Rating, FSRSVersion } = require('ts-fsrs');

const scheduler = fsrs({ enable_fuzz: false, enable_short_term: false, request_retention: 0.9,
                         maximum_interval: 36500 });

const start = Date.UTC(2026, 0, 5, 12);
const day = 24 * 60 * 60 * 1000;
const iso = (ms) => new Date(ms).toISOString().slice(0, 10);

// A small linear congruential generator, so that the table is the same on every run.
let seed = 20261213;
const random = (n) => { seed = (seed * 1103515245 + 12345) % 2147483648; return seed % n; };

function replay(history) {
  let card = createEmptyCard(new Date(start + history[0][0] * day));
  for (const [offset, rating] of history)
    card = scheduler.next(card, new Date(start + offset * day), rating).card;
  return card;
}

const histories = [
  [[0, Rating.Good]],
  [[0, Rating.Easy]],
  [[0, Rating.Hard]],
  [[0, Rating.Again]],
  [[0, Rating.Good], [0, Rating.Good]],
  [[0, Rating.Good], [0, Rating.Again]],
  [[0, Rating.Good], [3, Rating.Good]],
  [[0, Rating.Good], [3, Rating.Again]],
  [[0, Rating.Good], [3, Rating.Easy]],
  [[0, Rating.Good], [3, Rating.Hard]],
  [[0, Rating.Good], [1, Rating.Good], [2, Rating.Good]],
  [[0, Rating.Good], [3, Rating.Good], [11, Rating.Good], [40, Rating.Good]],
  [[0, Rating.Good], [30, Rating.Good]],
  [[0, Rating.Good], [300, Rating.Again]],
  [[0, Rating.Easy], [8, Rating.Easy], [40, Rating.Easy], [200, Rating.Easy], [1200, Rating.Easy],
   [6000, Rating.Easy], [30000, Rating.Easy]],
  [[0, Rating.Good], [3, Rating.Again], [4, Rating.Again], [5, Rating.Good]],
];
while (histories.length < 60) {
  const history = [[0, [Rating.Good, Rating.Easy][random(2)]]];
  const reviews = 1 + random(8);
  let offset = 0;
  for (let i = 0; i < reviews; ++i) {
    offset += random(4) === 0 ? random(3) : random(60);
    history.push([offset, [Rating.Again, Rating.Hard, Rating.Good, Rating.Good, Rating.Easy][random(5)]]);
  }
  if (!histories.some((known) => JSON.stringify(known) === JSON.stringify(history)))
    histories.push(history);
}

console.log(`# ${FSRSVersion}, no fuzz, long-term scheduler, desired retention 0.9`);
console.log('# history (day:rating ...)\tdue\tinterval\tstability\tdifficulty\tretrievability 10 days after the last review');
for (const history of histories) {
  const card = replay(history);
  const last = start + history[history.length - 1][0] * day;
  const text = history.map(([offset, rating]) => `${iso(start + offset * day)}:${rating}`).join(' ');
  const r = scheduler.get_retrievability(card, new Date(last + 10 * day), false);
  console.log([text, iso(card.due.getTime()), card.scheduled_days, card.stability,
               card.difficulty, r].join('\t'));
}
