// Encodes OpenLR line references with openlr-js's binary encoder (version 3), one per argument, and prints one line
// per reference: the bytes in hex, or "error" and the encoder's return code. An argument lists the location
// reference points as "lon lat bearing distance frc fow lfrcnp" (degrees, degrees clockwise from north, metres)
// joined by ";".
'use strict';
const { BinaryEncoder, LocationReferencePoint, Offsets, RawLineLocationReference } = require('openlr-js');

const encoder = new BinaryEncoder();
for (const argument of process.argv.slice(2)) {
  const items = argument.split(';');
  const points = items.map((item, index) => {
    const [lon, lat, bearing, distance, frc, fow, lfrcnp] = item.split(' ').map(Number);
    const last = index + 1 === items.length;
    return LocationReferencePoint.fromValues(index + 1, frc, fow, lon, lat, bearing, last ? 0 : distance,
      last ? null : lfrcnp, last);
  });
  const reference = encoder.encodeDataFromRLR(
    RawLineLocationReference.fromLineValues('peer', points, Offsets.fromValues(0, 0)));
  console.log(reference.isValid() ? reference.getLocationReferenceData().toString('hex')
    : 'error ' + reference.getReturnCode());
}
