// Prints the number of differing pixels of each pair of PNG files given as arguments (actual expected ...), as
// pixelmatch counts them at the renderer tests' per-pixel threshold, anti-aliased pixels not counted.
import fs from 'node:fs';
import pixelmatch from 'pixelmatch';
import { PNG } from 'pngjs';

const threshold = Number(process.argv[2]);
for (let i = 3; i + 1 < process.argv.length; i += 2) {
    const actual = PNG.sync.read(fs.readFileSync(process.argv[i]));
    const expected = PNG.sync.read(fs.readFileSync(process.argv[i + 1]));
    console.log(pixelmatch(actual.data, expected.data, null, actual.width, actual.height, { threshold }));
}
