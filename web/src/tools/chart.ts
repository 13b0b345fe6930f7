import { tr } from '../i18n';
import type { Tool } from '../tool';

export const chart: Tool = {
    id: 'chart',
    title: () => tr('Web', 'chart'),
    mount(host) {
        host.textContent = '';
    },
};
