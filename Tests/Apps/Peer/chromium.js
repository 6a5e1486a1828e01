// The headless Chromium of the page checks: the first "chromium" or "chromium-browser" on the PATH.
import fs from 'node:fs';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

function chromiumProgram()
{
    for (const folder of (process.env.PATH || '').split(path.delimiter))
    {
        for (const name of ['chromium', 'chromium-browser'])
        {
            const program = path.join(folder, name);
            if (fs.existsSync(program))
            {
                return program;
            }
        }
    }
    throw new Error('no chromium on the PATH');
}

export function launchChromium()
{
    return puppeteer.launch({executablePath : chromiumProgram(), headless : true, args : [ '--no-sandbox' ]});
}
