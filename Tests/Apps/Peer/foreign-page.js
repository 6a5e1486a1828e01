// Opens pages in a headless Chromium against the remote control's file server (first argument, its address "http://
// 127.0.0.1:PORT"): a page of another site (second argument) that loads a file of the server in its script form, the
// server's own page doing the same, and a page found in the maps folder (third argument, its path). Prints whether
// each script ran ("run" or "not run") and whether the maps page was opened as a page or taken as a download.
import {launchChromium} from './chromium.js';

const kWaitMs = 30000;

// Whether the page's callback "take" ran once the script of the server's script form was loaded.
async function scriptFormRuns(page, server)
{
    return page.evaluate(async (source) => {
        window.taken = false;
        window.take = () => { window.taken = true; };
        const script = document.createElement('script');
        script.src = source;
        const loaded = new Promise((done) => {
            script.onload = done;
            script.onerror = done;
        });
        document.body.appendChild(script);
        await loaded;
        return window.taken;
    }, server + '/main.js?format=jsonp&callback=take');
}

const [server, foreignPage, mapsPage] = process.argv.slice(2);
const browser = await launchChromium();
try
{
    const page = await browser.newPage();
    await page.goto(foreignPage, {timeout : kWaitMs});
    console.log('foreign script form: ' + ((await scriptFormRuns(page, server)) ? 'run' : 'not run'));
    await page.goto(server + '/index.html', {timeout : kWaitMs});
    console.log('own script form: ' + ((await scriptFormRuns(page, server)) ? 'run' : 'not run'));
    let opened = false;
    try
    {
        const answer = await page.goto(server + mapsPage, {timeout : kWaitMs});
        opened = answer !== null && (await page.evaluate(() => document.title)) === 'maps page';
    }
    catch (error)
    {
        // A download ends the navigation.
        opened = false;
    }
    console.log('maps page: ' + (opened ? 'opened' : 'downloaded'));
}
finally
{
    await browser.close();
}
