// Reads a grey picture as binary PGM (P5, maxval 255) on standard input, decodes it with
// jsQR and writes the symbol's bytes to standard output; exits 1 when it finds none.
"use strict";
const jsQR = require("jsqr");

const input = require("fs").readFileSync(0);
const header = /^P5\s+(\d+)\s+(\d+)\s+255\s/.exec(input.toString("latin1", 0, 64));
if (!header) {
  process.stderr.write("not a P5 picture\n");
  process.exit(2);
}
const [width, height] = [Number(header[1]), Number(header[2])];
const grey = input.subarray(header[0].length);
const rgba = new Uint8ClampedArray(width * height * 4);
for (let i = 0; i < width * height; i++) {
  rgba[4 * i] = rgba[4 * i + 1] = rgba[4 * i + 2] = grey[i];
  rgba[4 * i + 3] = 255;
}
const code = jsQR(rgba, width, height, { inversionAttempts: "dontInvert" });
if (!code) process.exit(1);
process.stdout.write(Buffer.from(code.binaryData));
