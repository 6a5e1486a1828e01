// Opens the remote control's client page (first argument, its address) in a headless Chromium, waits for its
// command channel, sends each further argument as a user types a command and presses Enter, and waits for the line
// sent and its answer. Prints the channel state, then each list item as "LIST[.CLASS]: TEXT", then how many elements
// other than list items the lists hold (replies are shown as text, so none). With "--json" before the address, each
// item's text is printed as a JSON string (texts that hold line breaks), and the page's title last.
import {launchChromium} from './chromium.js';

const kWaitMs = 30000;

const asJson = process.argv[2] === '--json';
const [address, ...commands] = process.argv.slice(asJson ? 3 : 2);
const browser = await launchChromium();
try
{
    const page = await browser.newPage();
    await page.goto(address);
    await page.waitForFunction(() => document.getElementById('channel').textContent.startsWith('connected'),
                               {timeout : kWaitMs});
    const itemCount = () => page.evaluate(() => document.querySelectorAll('li').length);
    for (const command of commands)
    {
        const before = await itemCount();
        await page.type('#command', command);
        await page.keyboard.press('Enter');
        await page.waitForFunction((count) => document.querySelectorAll('li').length >= count, {timeout : kWaitMs},
                                   before + 2);
    }
    const lines = await page.evaluate((json) => {
        const shown = [ 'channel: ' + document.getElementById('channel').textContent ];
        for (const item of document.querySelectorAll('ol li'))
        {
            const list = item.parentElement.id + (item.className ? '.' + item.className : '');
            shown.push(list + ': ' + (json ? JSON.stringify(item.textContent) : item.textContent));
        }
        shown.push('markup: ' + document.querySelectorAll('ol li *').length);
        if (json)
        {
            shown.push('title: ' + document.title);
        }
        return shown;
    }, asJson);
    console.log(lines.join('\n'));
}
finally
{
    await browser.close();
}
