// Times openlr-js's binary decoder (parsing only: bytes to location reference points) over the references given in
// hex, one per argument: each is parsed in turn, rounds times over, after a warm-up. Prints one line: the mean
// nanoseconds per parse, or "invalid" when a reference does not parse.
'use strict';
const { BinaryDecoder, Buffer, LocationReference } = require('openlr-js');

const rounds = 20000;
const decoder = new BinaryDecoder();
const references = process.argv.slice(2).map((hex) => LocationReference.fromIdAndBuffer('peer', Buffer.from(hex, 'hex')));
const parseAll = () => references.every((reference) => decoder.decodeData(reference).isValid());
if (references.length === 0 || !parseAll()) {
  console.log('invalid');
} else {
  for (let i = 0; i < rounds / 10; ++i) parseAll();
  const start = process.hrtime.bigint();
  for (let i = 0; i < rounds; ++i) parseAll();
  const elapsed = Number(process.hrtime.bigint() - start);
  console.log((elapsed / (rounds * references.length)).toFixed(1));
}
