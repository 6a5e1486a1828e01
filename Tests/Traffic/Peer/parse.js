// Parses OpenLR binary references with openlr-js, one per argument (hex), and prints one line per reference:
// "invalid" or the points as "lon lat bearing distance frc fow lfrcnp" joined by ";", then "|" and the positive and
// negative offsets in metres for a first and last leg of 1000 m.
'use strict';
const { BinaryDecoder, Buffer, LocationReference } = require('openlr-js');

const decoder = new BinaryDecoder();
for (const hex of process.argv.slice(2)) {
  let raw = null;
  try {
    raw = decoder.decodeData(LocationReference.fromIdAndBuffer('peer', Buffer.from(hex, 'hex')));
  } catch (error) {
    raw = null;
  }
  if (!raw || !raw.isValid()) {
    console.log('invalid');
    continue;
  }
  const points = raw.getLocationReferencePoints().map((p) =>
    [p.getLongitudeDeg(), p.getLatitudeDeg(), p.getBearing(), p.getDistanceToNext(), p.getFRC(), p.getFOW(),
      p.isLastLRP() ? 7 : p.getLfrc()].join(' '));
  const offsets = raw.getOffsets();
  const positive = offsets && offsets.hasPositiveOffset() ? offsets.getPositiveOffset(1000) : 0;
  const negative = offsets && offsets.hasNegativeOffset() ? offsets.getNegativeOffset(1000) : 0;
  console.log(points.join(';') + '|' + positive + ' ' + negative);
}
