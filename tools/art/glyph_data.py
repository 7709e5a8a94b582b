# Written by tools/art/extract-glyphs.py from wqy-microhei.ttc and the
# Liberation fonts; do not edit: run that script again instead.
# set -> (band height, baseline row, {character: (left bearing, width,
#          advance, base64 of zlib-compressed coverage rows)})
CJK_GLYPHS = {
    'button': (21, 17, {
        '中': (2, 17, 20,
               'eNpjYMAO/v+fh0vA2QMM/v/fBKbNuf/9RwUbsAhs0AUCoBkg6h9YAMlQIgVO1QDB'
               '///7QNQ/rLagCfxFMQPI65+UgCQQEmZK2LfkCyAAAOuklU4='),
        '值': (0, 20, 20,
               'eNpjYGBgYGJkwADB/5+7AymF//8T4WLH///Pzc/Pb/z/fwKQ8mAGCgn8+//9PxJw'
               'A4r1//9fjSbG8+v/f04GYQkJu///CyQkuECmzQVKsTL8hCuLYWBQ+4chxvT4P1Ts'
               'cRAQZIHEtP7//4ah9/3/7RhiXkVQsec1QNAHFmNgwFQHF/sAAp8Iq0MXi475/f9J'
               'DBAU///fqAwRQwG/cYgVg8wjBADKS+bi'),
        '充': (1, 19, 20,
               'eNpjYIAAHm0GNJDz738GjO3lDwZB////grA8pf/9Rwc//sIYCCENTSAIBarV1Mx/'
               'lQXiqIPMU/z5/381AwNQRTbUBh2gpt1AWh0oFgIWyQMad19KO7Znxx2gmC5QpAlI'
               'I1n7k5mBwQjBvb1y5f//q4HK6vPirvz/L8Dw7/8GBsZf/7dCLPj1/ysDWIjB1REi'
               'Ev3//yqoEBQwvfv/3xAmtKWTA0gu/v//OQNM6OP/HwwMk4B2WcKF/vx/qXITKDKR'
               'ASx0Z+e++///H3wFFFkGNvIL1HWJmv//F0Js0bsN9Nm/J5UMDBFC6IEOALFCv/s='),
        '坛': (1, 19, 20,
               'eNptkM0KAVEYhr+MhhIprG3N1h34WSrZKavZKBuUWNopl2DtAiyUsrLCdm7AAhnC'
               'bE35mXmdOeP4f5ZPned8vUR/CAM9IhuCp7r9qnpD8FRvHG1Wse3rm9q/CoLRZgts'
               'dKMmUBWiCGsl8GLpKt+vchJDoPCoOcqjRKULIMeKQs1P6KnALGChzIy/wguTHZAl'
               'EyaRZnEzKAEXojaQ4QtcO0HJAJpEXkCjFaYp9rwLWFIg1zeBUFzmf7BtDmd3s+rj'
               'EuPjVE6eFfVxKyktsP6ePa3QHfzzwkU='),
        '官': (1, 19, 20,
               'eNpjYIAADRcGNDDn//8AGDt6DQT8//8ewujSOvgfHdRjF5qNAOXqQKEOVCUlQCEG'
               'hhhkoWKwnUAhWaj1/xBCWFRhEUqHA1WY0Bo4mO6DofH/cdxCMEcw/IYLwY36i08j'
               'upAmkllvIEIYAABSE9u0'),
        '客': (0, 20, 20,
               'eNpjYIACFRcGdDDh//94OCd6DQT8//8VwujSYjj4Hx3U4xJjYJgFZOaDQLAsSKzj'
               '/3++EwhFPSAxBob470gau8AWnwez/81kD/vy//9NiGPW/v+/swGq6hILRIzrbkju'
               'tnf/wIqv5AkCRRhf/f6H4pK/jxoZ3oFZP7f5CYokXgCzLzK4vTiJou7+fxWgdh0U'
               'MYglQLEATQg4jSQ2qR8C7iGJYdOLIcYANA/K6oaLoQMAZ0DtJQ=='),
        '家': (1, 19, 20,
               'eNpjYIAAFRcGNDDh//94GDt6DQT8//8VwujSOvgfHdRjF1qDBLqAQh2YqhgYQlEE'
               'QkF2CqRc/gfiODAwMPX9TgOK3AbzH/3//4/L8CGQZcLAsBNIXe76DSTvgOQmAVUx'
               'PW/K+ghk/wAJ3NEAGWW48heIsxOo7un//0YgD4HtOXcSRPr///8ApOrb//8bNoKt'
               '+F+47P//BUAhy8IbIIFvZf//5zN++f9/KcNOiIIaxrn//4cxqACZRyaDVKz7++nF'
               '3///JRkYTIA2MP1aaswQAVZ5HWS0Wi4kHNkf/Pz//wAnA04AAJFI8Ns='),
        '心': (1, 20, 20,
               'eNp10TFLQmEUxvFHsVy8g7g6iDa45OIg9BUc3VyFVh0aW/wATYKj4JK4OLQEughB'
               'QbTkEAR3CKmxUAgM7rV/75v4Flc8y4Hf4RzO4Uj7InG4Q7Ep1wdRBMLjiOUXRhvR'
               '7luDrf9yM7/SANYOegUtCKUhJVXvLy1lYfRrKkoB2K3qcLYx2wOnJvWh4iwNbyb5'
               'kHKmd8goFhLozzrQVBnunLXPc/BkCy1nL2ZHiL9C3pmZ9gBHK761NW/NsnbhKdkd'
               'Sx/w/Djzv2DizhuzjRNnydGnhcCv7f3ED4IjkLE='),
        '方': (1, 19, 20,
               'eNpjYIAABX4GNPDu/wN0oSP//7ujCUn8/38Xxv73Hx1U/sUUqq0Hgkf//9fDgQlY'
               '9/P//9Hte///bwcE5ChChX4gTJoOEWFEsnYKREjt//9FELn//ydChGr+/88HM7j/'
               '/2+DCD39/18WzJD5/78GzIj6//8rRM74//8MEC3/6///GIhQ+P//AUBK79v//7eh'
               'jlnw/78RA0ML0AF/BEFh8frWDSCbj4Fh8v//H0VBKljBzjoNYr6ZxgQN2L///27j'
               'YcAKABy8lnQ='),
        '服': (0, 20, 20,
               'eNptkb9LQlEYhl/cpBJsEdpqdorAP8DWwOlCDUHQX9AYQUg0iYuTe4Nb1BAiTjbk'
               'creoCGmTolpEWuRy7+P50b1wwXc45zsPfO/3vRxplZ5xuiTVChZ7Fhw71gmCYMrC'
               'M5U8M68ZP55Va56V2o2IMOfXKboiz2TuaD3nN3F6PJFeM/ava+kDksSx8GU8foMj'
               '6TPz++VOPdiR/pg3Dh27h42Zyxbznu4MfRhKW3CbstCa1KRTOEtZxaCJaR3Bnsqe'
               'HZj5X0VpAecDY3MBT4ntjXZNxO8rW9bdRg82qZo0N2PomaxdWtIN+9JaIfuGij22'
               'tQQlzwh0'),
        '玩': (0, 20, 20,
               'eNpjYIAARhEo4GVg0PgPAQL/YeAggzCUxYYkxlBc/Pn/m+JihjAYsAEZBRRjQAfE'
               'iSmqfPn/XoXhH9yO//dhHCSxBwx/IYy1G879/7/h3/9tGzbMYLB3AJrn4MDAMP//'
               'fxGgGIodO/7/50QXu/P/PyOS2Ps9X20Zvv//wQAT4/sKsrRI/f//41Ax/qdgVzw2'
               'v/D/fzJILGYaJxNI5KINw5T///+ygMT2/f/P8PVDsygDI9DS/7EMQLG7v/5/hvoQ'
               'KFQDpD6AdC2EiiX8DwZRDu///z/PxYAFAACOLMvR'),
        '站': (1, 19, 20,
               'eNptjzFLQlEUgO/ymgyn6AlCm4vg1NYoOocgLeHsJrj4H5wkxcFJcHIIyiWQh253'
               'aNHFPZAgKGoo8cV7vK97e088gt9wOHzDdzhKHaH7+x0vC3DirQ+XB+rMzcODey5U'
               'RMK/8jzvqRUeKEtYLBsai0p5r04DLtQIcuIi3KgVnAgV0FMbtvdav4HWelxS7zw7'
               'ETN/d4Y7teTrCupSPcIAsj4fNpOxqgOvBEqqW4iYt6VyJ0Nb8Pl0DQWjVslHIv9j'
               '57qZFqoRTKspEzGta0PNthJe4rwjlOAP1VXXxw=='),
        '网': (1, 18, 20,
               'eNpjYEAHPP/RAVaR+uLiplWNxcXFzasatkNEWBjS///3VmGo+P8fIrLuz4P+//9/'
               '/xdaDxPp+f//HMiA009gIvW3gNw/2/7///v/E1REEChyhvkvkFwNFWFY9v9/CUMc'
               'UMQDJnLq//+vDJy//v8XgIqI/ANKR/cBiRVQkVX////7//EPyD6IyESgkqUg7n6g'
               'C8Aiz/7/bxU+ChQReQ/36RdGhp///wczREB1LfqvysBg9r8CGDYxuyAmW4ACSpeB'
               'IfrVje9Q90CBBsiEjwxIIgxAkx9pYAQzAwBMPPHD'),
        '论': (1, 19, 20,
               'eNpt0LFLQlEUBvAPwQdJRUqLEGiTIAgthoNrU6ujQ4iLS0P9By1Ro3KHoIaIEv+B'
               'xgbBoSVcE3FoKEQIMWlQ3/s85973oKFvue/+3j3n3XcALwaXjXBFYcaifahwkHV0'
               'RK7ism7/kpXwmCGfgFif5DyqlddAm5qJ5+h4XMKD7B8n5HQHaBljTrxnkQ9sLki/'
               'BHt+pDUJIC1GwzDfGe2RnFMbV8kvvpBNofRBlzeWcue7SvErn/lGytI+lOozvZrW'
               'R/SjLYeFvyR5L7ubCtV6Qv5dNhqFUMCB+yKu/Y5niTwL6ZXcAg5FLhJk//628xZw'
               '6aZzCkR/wZbttqeTHK1kH3xe4r+sAdBVuMs='),
    }),
    'notice': (14, 12, {
        '下': (0, 14, 14,
               'eNpjYEAGLP+RgAgDDwj8UQNTUBV/ZJDVo/Fm8SHzjj/xRuLJ5v3oZUHSZ/MmB9kU'
               'eVYGYmxA4cEAABUtHq0='),
        '在': (0, 14, 14,
               'eNpjYACCKEsGBOB85wxlSd+4cePB/1s3wECazcDA9E2ZAQSwAaULngDJzVIQteU/'
               'MoHkFxUwh2n3OXYREZEvpiIiXAwM/f8nWH758uX/1y9fGhmCvh+bwABXyW3TgcRj'
               'YEDnaQGt+uYLJMC8w3eggJkBBQAAiK82OQ=='),
        '新': (0, 14, 14,
               'eNpjYGDQYmdAAmsqGRiYzMNq113nZ9j//+OHHz9d/i5tCJMHSp2wZdibIvADqrC4'
               'X+kxB5Qn9+Hzr2/fPyT+fwIEzkCBghUMDOJfODj+cDAx7H3w7uuDqwqvGRj+AGV4'
               'zSrXavAb34bwvC4XrtibGnIAzJN84lawQvnwrF4wjz9SumIZg/B7M4hKhk3fcxk0'
               'pgMZFxjQAAAA+D4X'),
        '更': (0, 14, 14,
               'eNpjYEABJ/7DwRsGBk4eIOidCiK5gZKHb9y48fYdkLgBUvrCTUZm6hwZGcP/YN6J'
               'PXsePNqz5xCE56uiMmO+iooFhBdrYbFohYWFF5i38ciRIy8eAokjYBsn1LNeDIXb'
               'L7nz0XtBKJvTuPjS4QNfttVHWKiy8X99tNCdkUG9eO31L3/FGDgRTmZhAAATzUSB'),
        '正': (0, 14, 14,
               'eNpjYEABBf/h4AsDAzMHEIj/5waS7FAFAv9ZoCxGDUYkHsd/DgzeFyAogvPERURE'
               'OHGoxMrjEf4vzCP9n58HCNhE/iOBBlRHAwBwui+U'),
        '载': (0, 14, 14,
               'eNpjYEAHT0wYGOReaOzkYGDY8OHDv88f3oj/ZzlfCpfj/c8lz8tg8QEs9+HDfyC2'
               'YOLhycnmAYJ3JgpKTAzTPvz++uFDBcMN+/KFQF2zp3fGAKmdMYe8GBg8P2ssKxVg'
               'Z5iy7CErA0PAhQvvnlyIZkj+lwpUwSZjvHN9XyZDxX+pQD324xunXphpzB907siE'
               'CxYg2xfkMDAwc2k82s2I6mIAV61C8A=='),
    }),
    'small': (12, 10, {
        '。': (0, 3, 7,
               'eNpjYMAONBcGrFE+GLt9EpANACCPBFE='),
        '上': (0, 11, 11,
               'eNpjYEABGQ2EmO/u3Lkzj0i1ECariopK7SQgocIhuQMGtJEsBQAILBO1'),
        '不': (0, 11, 11,
               'eNpjYIADzTtA8P41kJADcXluqsBkph1kYoSwYh4dSF3IDGI5X3M9wDB9HZDteV/L'
               '4AAD44rpDE7XlRmATAbOM77MggxgJoMoE0g1mAkBSEwoAABe3hrB'),
        '享': (0, 11, 11,
               'eNpjYIADVgUg2OAMJESk5sBAIgND/wkQOJkJVLIlLwQI+luAzPAaMLBnYBC+AALv'
               '/jdBjAncONGFBSL48j6QSAGLdoTAbDn5wIgBFQAA01knqA=='),
        '伤': (0, 11, 11,
               'eNpjYGBhYGBlgIDyUqYLwmAW4w2Z6NcrgCCaIeSO6jXjQA0NDVGee3cSrRjugORj'
               'y+8wLN3wZcOGDVIcTHcY5OwOKyhcUGQAScb1MjBckAIxOa4YMzA85gEyBTbPYGAU'
               'fAvUeGdBHRPD/rOVDEgAAEfFI6U='),
        '保': (0, 11, 11,
               'eNpjYJCWYICBqQl3jhw5cnoDAwPLc5E7QAEFIDP6LgOUyf7gDsP6I69PHu1hiFsA'
               'EjsgAyQk+O6Unbj6/8OJE+kMIJUrPj73ABl2h6Fg5gG7m2EgZt1WzgMyivunApna'
               'zCBtjAoMCAAAKpMpbQ=='),
        '健': (0, 11, 11,
               'eNpj4BZigIHoFRs+8DIcATHnB0ruUd7wdusOBpbnEnWR9R2P++9ZB/4XvG7n6nLZ'
               '/7TsqveCFXcNNrzdUMegfyDU/qJFzcOaDAaGA87LD0haXLTQBzIFrhcu2fNhzx4p'
               'hgOKhzdqM2SDzD3Qo6a74tKFCxdsGBAAAH9LMF0='),
        '制': (0, 11, 11,
               'eNpjYEAAuZwZLiB6rzhD3cs3dy64JJkfkeC/xQUSbfA4IqH74gJQdA6ICVQFE2VY'
               'cfXd/RsFYOYBmRkuMQ1ITCMZIHO71Iz+qyE8DMfEodpczj5gQ7IXAAK1Kaw='),
        '受': (1, 10, 11,
               'eNpj5BSUUrOPKNRjiNu/Y+2C/upmQwaGNSIqWxkYrlgwMNT7MGzm9t/AwHABDN4+'
               'usB7hwECzggorQQL+sozMTBuTGIwvCkCEudet/K2AZBm0qu+vvLqulglhg2bC8UZ'
               'mLxmHmJjgAMAyG4mkA=='),
        '合': (0, 11, 11,
               'eNpjYEAB3EuVoSzpIxNOm4MYTCm3HBhUz/WKMShdWGsqIyOjOuGFHYtuzgEQaBFn'
               'Y2CQgABGoOKvO0DggwiQeQdszAkQ89seEPgIYt4TAYEzIsiWAgB5ch8X'),
        '安': (0, 11, 11,
               'eNpjYEABDjPAVPTdEydOXjpx4sRbhoQaBsYJXECxOwzMzAxeO0HSbAx5d+68f3sH'
               'BAQZGAI2MTBonAdr3LXWjGFRNpjJ6LTu3nN+EIvduu1+V/uDJmEGsQfb8kQZGAT6'
               '25EtBQA1zCMs'),
        '度': (0, 11, 11,
               'eNpjYEABbCsg9I4zR8BgL5CpwnCSgeEgO0h05o5PO3Z82LUQLPogIuI2B1D0gBxD'
               'BBAwAZlXTe7c3rPn8icBBp6HDAo3rPRuxzAwRCxjYIz89bOAhYFhgteaiwt9wtbd'
               'uCvPwMAFsYqJAQA80ymy'),
        '康': (0, 11, 11,
               'eNpjYACCKDUQyTDhPxTMYJjgAuTfgYi6TDtx4seJE6uBzAk+Pj7PgMiKYeq+mpqa'
               't0AUx7DSEKIAqHyfdJoOwztJyVYGxids0h3L3h++FMSgv7f42mLd2yoX+lVcco2E'
               'oq5tYmBNC2VAAAA03TOz'),
        '当': (1, 9, 11,
               'eNpjYIACKX8GhjsMDOreAjdUQYzt2QwhaUCG7h5WqyVLlnwG4jxBAzAIXwPVY7BG'
               '7AIY3ESI+KwAgx1rhHXAIBgmxcAAADuCHts='),
        '意': (0, 11, 11,
               'eNpjYEAFi0XBVOSuvzt27Hh6ZTEDm4vLxVwX1xdRLupcJTDgzMDwYQ8IPPYAKn5Z'
               'AwInQMz3G0DgHpDJberCHM3CwB3IwLAg/4JAkZp++jENvgXM829euPYk3ScJyU4A'
               'p6wqdg=='),
        '戏': (0, 11, 11,
               'eNpjYAADRm4GBpc7d74aM9wwOafLwMDGsF+K4Ry/jRuD2CGmy6b5T089OMnAMK3w'
               'QlzFiWABKwYGoedLGRi6EmvKgZr7ZzIwRK+5BTSC4dx9IQb9v05Als/8ygzlc8+V'
               '/KUkLyrw5T3yCV23TV7FlYHBVZiBYe5uBiQAAEomJcI='),
        '我': (0, 11, 11,
               'eNpjYEAAAcOQFt+szkYpBob2dd8ipJN7Qw4wAsVfMDCETmMIYjG4c+fPnTuPP9+5'
               'MwEiKn+UwRTI4njVNo/prcklJtmrT39nyTEcuufFwKIEUsCyYz1QnovhNYP6/oW3'
               '9CsYOp9dYFgQzJD61hXJXgCDdikM'),
        '护': (0, 10, 11,
               'eNpjYIADgTNAIj8IwmIR8VsnIthx+duFsJd79uy5BxKzWQOUu8MgcM4zFMwy7P8x'
               'LeD9lStXduaWnmHwnwYzpbgKzBI6zXDaGsQoeTifezEjAwoAAAhsIG0='),
        '抵': (0, 11, 11,
               'eNpjYEAAgTMM0v4ZEy6lgJkZ+6teajAwdFz+dqGphOEmVEFGs8wdBRlmIFOx/NqW'
               '13u2SEoX/djSUsKwxoSBobYLqKCEoTMKqraEIXyWlxuD0GmGjAV1K+9W+JU8nM/g'
               'sNJyTvYbUbitTAwAYR4pDg=='),
        '拒': (0, 11, 11,
               'eNpjYEACdxhiXl0BAgvlgtcF+Q1gMe2e9z0lDQgFT06cOLEJyLybVNwAFlHp+d6e'
               'BmHaFD5iiHlx4cKFAxC1MG33YEyl8ychCi5EI1kLAHYMJ+A='),
        '排': (0, 11, 11,
               'eNpjYEAAqfUMDCxnBFYAmTI7YEzZq5/mNBw5I/D6iAqSKIPMtZyCE2cE3pxgljnw'
               'UA0qKlK5A9mEmWBtoQyy22GinJenwBUgAAAxAyND'),
        '时': (1, 10, 11,
               'eNpjYEADJ0QYvh45fgDCusIgcKB3zpxXi61ALG1jg0sOQiBZ71KYLOsRJiiLod8O'
               'ppcdJHuKgbOUgZHhtDDEXMMb91iQrAEAJlYhKA=='),
        '沉': (0, 11, 11,
               'eNpj0OVhgIGcG2bfLwDBFxkGhiz9CyChAzJMLgzsHSBmqSDvoXqgyLULd4A83mQg'
               'U4EBxGSQYmA4CGFy3GVkuCYKZkYsZhB/y8RwRzeB4Zw7w7x+BoY7vp2Kxxmc9nEx'
               'MFy57sbAzMDABLEXAM9+ISE='),
        '注': (0, 11, 11,
               'eNpjYIAD9hmSDAwqcxlBbK8zLAwME1WALFY29qYLFy5duHBByvecHlBgiwZIgZEk'
               'nCnuYnbgwNtTB3oZGLJamDg4tulxsDIwHLKCKTC4z8QnILDDVECApbKCYcsRMLBi'
               'YIdbDAALMx3S'),
        '活': (0, 11, 11,
               'eNpjYECAyjAGZmXPsnV7mRmEdtqkHVl3VoeRgYGXCSilswVI8F9K07ty5fanK1fm'
               'M4hEw0QZGLgZeCXsd0tIMDFwXmOccmzDhg1vZBhSljNM8QBKHpDheuLCMOXAihUr'
               'XsmIL2FgmJKuo6NzWgbJXgCOeyKB'),
        '游': (0, 11, 11,
               'eNpjYIADQVsGBysGhgomIPNkQPAqbpPXFRXqDMIezy8cPJDj4yORMJ1jgTaDxYot'
               'x5kZCuXWnt7OwFC+HKTzANdFBoYX/AwMGe5nGK6uufD9ggvDfvM9bBcYGIBI+3hh'
               'icJOMLM0apP9lVjbk6uAmpgYYRYDAH7rJkM='),
        '版': (0, 11, 11,
               'eNpjYECAEwwXGMKaV5+OhjDvRmgygURFLnPcgSrYsSPg8akjR9tBChgYHixRD21m'
               'YDh94IDgg4j2WX4MDBc4jpocYrtxjYWB5SjDkfQpDJt3MDB4zmI4sim8e9umLsYo'
               'O4YjoTaLuLjmCiPZCwCHZykg'),
        '理': (0, 11, 11,
               'eNpjYGBgYBcBAQbtKz+upN069GHPRw4GhisMCSUSRxhOQJiNuiclzkKYlza/WfOW'
               'g+fEt9UJdVonRM6ARd32ALXtYQUxGVmkj7CwMDBwvFjmc+bC5zNn2LRfLtZlYAAa'
               'BrSJl4Hh5IUrXy5cqGZAAAB8Ty5h'),
        '生': (0, 11, 11,
               'eNpjYEACBgEMHSEQ5mw/GFP40/kzz++eOXOGh2FROAtLZxgLCwsD5xpGBrhaFR2d'
               'OYU6OjJAZvuSJVcOLVmSCZGAKgBqgGhjErgAAxVI1gIAJTweOA=='),
        '益': (0, 11, 11,
               'eNpjYEAC3ltYGRjCe8HsdnMGthu6QEbTBSC4/ODCBWEGBuZSVQbmPi8mBtaYsxuF'
               'GBhstpw155xrC9Ed7MBg8ObIlyNPLl9awMBgsIbhAkOPiw0KU+/Oxyvfr7y5f+99'
               'N5K1AONwJ90='),
        '盗': (0, 11, 11,
               'eNpjYEAAX1UGpvUsYKb9XbPgV3ceXXgvysCgoXhfJa/B6ChQmM1cjfHIFW95BubI'
               'i1ma69ukzhTziKzQYFvhzsDAVRfHoLAGArIZGAy2ylyVmRERuADIXMNwgaHHxWYB'
               'g96dj1e+X3lz/977biR7AV1CKSA='),
        '绝': (0, 11, 11,
               'eNpjYEACy3kYbFrALL3t3AxLD+75xcPAsMFsc85+BudtDAy6b/dsmPlxz4c9nxnY'
               'tK+oM19gOMJwgYFxRW0KK4Rp83pTKvvjDUDAwMggEiZ7AWyW1e3rHZKXgIzkNE4Z'
               'ILXhyvlzVw2QrAUAKFYn7Q=='),
        '脑': (0, 11, 11,
               'eNpjYAABHjEQ+eLEDwaG0Mkg5h2GO91Xbny7ciUIxFSxsLCItxBleL7jK4PWfNYT'
               'QAX3GO7YN2+c33WOgeHrnm8uPZI/te4wcF9juOPS4/E16A6D2h4gc85N9x13GMKm'
               'M9x3mRks4HmPITNm6WHdNUDwhQEJAAB2WzEa'),
        '自': (1, 8, 11,
               'eNpjYGBgZ4CAOwpAou/K9d9XgGCNAURsjZsMCNxfc2gLCHyFi98BqbryE86/eQEE'
               '4HyomQwAiv8j3w=='),
        '良': (2, 9, 11,
               'eNpjYIADlWVgasOGDb82b9jAwPBaAQReMzD8OgECvxgYXoAVAMnfF65+vXDhApi9'
               'T5VBZQ0fkKF7asZpN4YXbJZe1g8rhRg+P1kfxiDY/8pGAGI8ByMAbSckEw=='),
        '谨': (0, 11, 11,
               'eNpjYEAAm3oG80uuNtsSRBi47gl2PJs55foKIwYGcQaG7Tu239Bl0NvRwxBYsmRr'
               'SR4Dq8gRhi3xnQt8LgH1HWGo3nD66oblYOYUEHODAAPDuSqfGbtPzKgFiv4vEFLJ'
               '71aRBTLTHU6cuP3oxIlwJHsBA/8sHQ=='),
        '身': (0, 11, 11,
               'eNpjYEAGTHtloKzvR0DgI4j5KgUEnoGYLyJA4CmI+XUHCHwQF2BguAPW8eC2O9sJ'
               'ELj5/48ZWER35s2c+0Bau+bMvkhWBiBT+2iJHEPK2SsbUWwFAPq/J+s='),
        '迷': (0, 11, 11,
               'eNpjYIAD1jI2BiGGEzICkgwMjRsFbomdkJmaCxRXY8grPuFyghWkRj8n815FQTKD'
               '9ZU7RgUH/9cXZAEF7zBIX74cngmSvyN42v2Exu5CEDM8HmgYD1BB5cdORWZHTqCY'
               'whnhykufvn758sWYgRVuMQDfsSV2'),
        '适': (0, 11, 11,
               'eNpjYEAAfQYGdgXr0IIMBtbddTzHdmy5mWDNxMAWyiEhYb9PQoIXqMR2zZpdL9as'
               'SbC+spdBSMRmr4gAUPAOw4sNGzZsuwJhAkkRCPPqkSNHjh9mYIj+VqvAArZB7qJs'
               '7eVP3758+TKPgQ1uLwA/rSfD'),
        '间': (1, 9, 11,
               'eNpjsGOAgkPGgSeA4BFDgAWYf+ciVOLOHYYN509cWAFmKDBoQBjXLlxHEzm44zCY'
               'AQaM96CMI2tgFjAAAMlBI58='),
        '防': (1, 10, 11,
               'eNpjYAACNl0g8fPO22UMvI+ZGRguMGyMYWDYpQ9kidx1uvDzwoULGReyaxiYb4IU'
               'X9A5wiD09ciRcyIXGPYpGWxiYHgqcoH/gE5GAwPDG+4LqxZzXFJlYPkBNIV9RRcD'
               'j+FdICt6IjPDvvtpDAgAAN3eJ+8='),
        '骗': (0, 11, 11,
               'eNpjYAABAXUgIbJjx2sGBtN1IAF+hotKh/e+3rOfgeEewwWdOUChIwwMd7mO6Tzd'
               's2fPFQbWa5LbdeZYAAEX34kTzzrnXD56dIcBAwPfhMaZW+fN6zDgmzFvbvWEp3fv'
               'XjPgdmTYW12xYcaMBqCCPRs7PTbwWZyRBNvLBCYB3UovVg=='),
        '，': (1, 3, 8,
               'eNpjYMAOOCvchX9OZ1hrzhbMAAAaBwOp'),
    }),
    'button@2x': (39, 33, {
        '中': (4, 33, 40,
               'eNpjYEACLEdPnlwlx4AbiP4HgoDBpyC9ABmAFKAIRIv/JwC66KSgELsvWEYVoCkY'
               'FJFlAgNgR6LwqODN5q6uLhUcqVpBVVWVY0hkvaGngEFOXl4eTQgA2xgD3Q=='),
        '值': (1, 38, 40,
               'eNpjYIAAyUJJBgRgNzIyVGPABKv////TzQzj9fwHAh5MVT9A4kIEVOmDhC8yEFC1'
               'ESTs+R87+AVVxPQPxBPFoeo/VFUhiD2FkKpPILYsAVV+IOZlBgYNGAC7Hs5TgKh6'
               'BRJ0RfIMNj/G/oerkjcCg4kgAQjTUBWiiPE7QtV3LK7iRBhPSJXEf2JU3UJX9QkB'
               'vsJUlf9HV3UN4a+ZUFXy/zFUPTsMB1egqvZiqsLiLmsQbULQ9cBwb5AkqMr6/xEG'
               'VFXXxOFgJjwkcnnQVN10h4PFiLBnYJAkIoZoqepaGhzMxKMKmx8Hg+vnwsEOPKow'
               '0xeSqp+/fv36CyoWEOA3uJj48RhJ1X/cgEaqNHACFTQ/4gXyQIBPHgAeCSKY'),
        '充': (1, 38, 40,
               'eNpjYEAH4mlqDIRAx/v//98wElAk8B8EQgmZNQ+k6huGcFUdKgAbhipU7CH0nxhA'
               'TVX8xCj6jOwRwT8goaVgNveGtUxYA4H5OVgjJ4id8vf//0Ms2FSdBivSAzHVwcwz'
               'rJiKNoJlsiGc2WDOMWZ0RVv/IxwFBF1g7mZUNayXwaKnEC7uBQtMRFak9gEsdo0N'
               'ymfkM87eDxZKRkoukGA5IabtnTthy9V3/5DCygiqhu013iDlg6jiwR/we6CGPcIm'
               'eWl2vJ4/mBUGURWNJDmxItpRA55ej4DFoD5SlhHl52KLAYnoAPlCcFVgVgRKmO0D'
               'CfGgqGJI/D+ZGzVkQSniBwOqKgZhtChyBMlNQVeFDu6C5HQJqLIBe4cJQxWnEJIi'
               'RnBMljJgqDr3/2EIF0zVarBR3JiqHiNCjKEGrCifAVPVZ4SqJrCi98xYVIHYb8HZ'
               'YgskdmAlErIqKRD7OJDh/OU/cqxCVS0pSIjNqlv/FcTuYDC7A43nfLh/+dDThzUD'
               '1CDkpMuMroqNQQ/CsEAO4RxURd5AoQogvZYPLSKWv4eq+HYkBxLhl67oMVAFAACC'
               'EYU3'),
        '坛': (2, 38, 40,
               'eNpjYAABa3d3WykGQuA/EFwgQdXf/xjAFlMVpqL/jrRVpWODAZjJ9SMOYAQCIFWX'
               'gLSuCHZFDqguvUCJKjuiVOmjqjqLw/VCIAA2RkhI5D9W8A+ikhlqmTh2Vf9pp4rB'
               'FQJOg/hurjBgjqYKifufE92faKpSQdzdDLhVKfECiUfwdGxrgamKuejT/ylAlWAL'
               'WRgYcr/+/8+GpurKDhC5g4EBTE8FZj8QnYGmCgJuM3CBaQUGBhaYmRAgOxWh6ivD'
               'DBB1DyReDGKFgZVozP+KFH5lvBCj3EBSXBBtQPAJScnLAFYGhhVgJhPYhLUgpgmQ'
               '8RmuZqU6SEIKzE6AOEUZxD4EZOyBKHkSyQ2ROAfmskJdDHaMMANDBpD6WycN80jE'
               'f4SLGRj4p4B4JcAg/NeujAgSnj8g4adAFqtO9clfEHv+oEfVSbDwrIPPUIoedSzx'
               'iQmmopk1FbsyJlRVqIn162Jf0W8ghiaaYcch8j9P9gUpc4AE5gB5vzXQVIk5GquI'
               'cyMJWP0/Y8FIsDRiAJcvAD4BhnA='),
        '官': (2, 37, 40,
               'eNpjYEABTPbrXlky4Ac6/4HgCxN+RXwgRf+9CBiVDlL0AF1U4z9hoKxDhCJVKisy'
               'EccF3JEU4fStOxHWaUMUqeFVZGAJVsTeAgS4FfGApNnBNuNWhOQ8ED9NHg1gVYTm'
               'L0ayFRHlJjorStPAAhgI+A4DgBTlGmEDOvyE3fT//4aBVITFd+9pqAhLOL0f6CCg'
               'aTjdQVFk4erqyoOpSACY+7hADAAN6Ngz'),
        '客': (1, 39, 40,
               'eNpjYEADWrPvZzEQBP/+AwEfQWWPQcqqCSrTACn7z4RDHD9QZmDQIUKZKk2UmYiD'
               'gMRNIPO5gzgycEdRBvIM4zmw1nhkVQwYyrjuYbHOGKZMDarM6Ds2V5lYQpWxtwAB'
               'D8NE7I434QFJs0PD2PoDRPQOArwFC8ggRYTCObjuydBYZzoG5kYhqVqFYs1EQaCQ'
               'zWcwuxc5Vk9C5He9hircbXcewpiLEvmqYDE/BqZ6VOe3oyWSs///93CAGHKXkFQF'
               'oKcltfkiIEqp7MxfZNNWGLGjKGMSdG49/AFbsD3r1eMCK5E49/ovuuRNFN7vk1V6'
               'DOroan7XSjLIT0ITlGR4jsy9VyQLcQez+Wok4T0MDC4w9vUWayMUYD7hC1QKqJcJ'
               '6NB1vTgT7txv///Pg/m1HE/65tbnIEYZEgAr+4QGPmNXJoQWOe70UEakFwZEmTga'
               'wPRCKDafmmAoY5SXl5fDKEiBgvJQJgD3pipX'),
        '家': (2, 37, 40,
               'eNpjYEABTLbrXloy4Acq/4HgMxN+RdwgRf/dCRgVB1J0G11U4z9hoKxDhCJVKisy'
               'EccF3JEUSeIC7sRbp0aMIvYWIMCjACTNDgpQQTyK0MJebitUvBYRwcoCKEpC7sI1'
               'L4QLzvz/mQfGZvY5imJFPkRY5A6QfYcVovwlQvoIRLUySLwYIrQfzdWndZiXgxnX'
               'GRhc3kIFJ4BNioHyNqkwuH6FsoOeQBm/DKBO2gvk/C4WZFC+iBEAlSwwd/O87FRh'
               'YJA6gKFktShqIJmfg8n0HUKo4kVSwVH2Hib809gU4q5dIKIRpoI97RZCaznLJAjj'
               'IBOYEoYqQnLDHCEdeJgxZIHIbVBF/TDhiaJCuxAaWNnAVAhEESeY8zyak2M+ss+4'
               'GMLBtAZEVdj/JwWSDFJrYNLbwb7gY2B4AObKwf3nfQNuhDfDNxDFzcAg+x/JLItN'
               'f+BKJgEl/4EYbECJiP9Qd9kf/otwyE4ZoBQLIkVOhAjPO4GkBJxCGEJB7CsQZ6wD'
               'S4Qqwi0CZrGvtw6sXPgbKd0xrgKyZzMw7AQnID92BgnkEIBHbev/J8CUIPX/dhI4'
               '9JmQ1CxGRKytCEpKuAJXc50ZZykX9gyWp9jxloasvOIyQpjGAADgsSeT'),
        '心': (2, 38, 40,
               'eNpjYEAGJkwMhMGW/58NCCpa8B8IZrLhV2TwHwx+qOJVxbEZoux/FH7TQqHKJjPi'
               'VabwDaJsPyteZZxHIMquc+JVxjgbouweDmVcOjraKkC6GaIsBruqHSA5ISCjEsTY'
               'zkBAFUPt///PIGHLkWYGd8qPEzasyKoY+v+LgCjJTf//v4Wp4gNJJyGrggKw+3Sh'
               'HFcQJxeLqqUgkS1QTjeIY4ZFlRzYMF4I5zSILYJFFcNrkFAihP0dxGbCpioeJPQc'
               'zGQFMR8wYFPFA7ZSEpyKQaxpWFUx3ASJFYNYXSCWL3ZV4KQEDrJbIJYMdlXgoPwv'
               'Cgs7FuyqGN6CBGMZGBRB9G0GHKraQYKnGRiaQHQzFlXu/x/kSSqDbWJjuAMJeUxV'
               'iSC+O1iVDhOY4sGiqgzEt7wLIuscQOQ7BiyqJoP4Go3g5L0RRHZjU7UdxBdTBxL7'
               'tD6C2IbYVD0E8TnY/8+RYmDIgfgBU5UQ2MHwGO37fxyR7m3FQcmJUVA56wOIexJh'
               'tIQgmNr0HxMkYeShRCyquDAzP6YiNywZUuoaqponOMpFLmW7sJScwrzs+EBbFV4G'
               '2gAApZjaHg=='),
        '方': (2, 37, 40,
               'eNpjYEAB7PnHNBjwA6bz////f8KIXxHHfxAIJmBUMlgVMwH7wIp8CBhVCFL0GF1U'
               'QBQVgI2SRhVj+E8EsCZGkQ31FMmqwkAXiK+KDSD5cwJIkRCBIJoDUiRAQNFqkCIe'
               'Aor2ga1DB2iKLmP1WRaqohfEKPqJVVEmihpG7AGZhqKIGyQ0VQMZgESSUBRZgYRy'
               'kEX4QCKxKIr6wLGELCIMEglDUXQPJCSKLCIJEvHDTN1MyEJgN7kii8SDRDahmG0P'
               'ErJCFnkDEnFAURQOEtJHEkgF28aGoqgEJKSC4HP9Bgl0oEbBVJCYJIJ/AWwQP6qi'
               'nSAxPjh3MVhNMVqyAAcKK0py+/8CvQgAOwEWadCEJIemBpwl70DYuX8gauzhstEn'
               'lzZlxnT+A4lOBotkQJOEJ8KIfqSUYgEWEYFwzJHs8UKoOQ0VygSyr4shO0YWoQgW'
               '4YzP/qdgKxSBoJcTLsbLi5m9uIWl5HgRBSwA1738/A=='),
        '服': (1, 39, 40,
               'eNqNlEsoRGEUx888DBlvE+ORu0GWKIkmeSQl8tooFh4LRXmUsrDxKBslWVjJTlL2'
               'xI6ykGRhwYZEYoUJI4brnPPdO/cxjzv/uuf8z/l+Nfd833cHIF41BXUKeD1Bo34+'
               'UhgblvUqkWSzsuLD0uPD3BrWiRrQsE5Fq1QkalgemhYN8ynj7VLhsMROqABL7Ab9'
               'qzX2hv5Eh/WjRg3YvH9viTvLEHVDEJtTO40xsRq1kxwTy1EavaDDLlCXxhGWr9F8'
               'tQLEmDRPr6iYUR2EjVhiVYSNW2KFhM2S+yZFw3hLViJtSO2n7KLFh9DZb0XAFvHp'
               'xjUbFfuMHUfAnvDx41o5FX2M3ZItQ+lGaKPQDLBNOZexALpfMG0vhYADfjG9MGWn'
               'zrUZm6I4MURxlLFcsjtmzMUv+k4hlTH+nqbNGPSqM62Lkz8kXx+GwZ2CZQrsk3xB'
               'OFYkqElBpXGREI4lPfLKgsD44J/YdumxzGflRw/4RK/IrjmbpQznJtligfUEtYOp'
               'AHCwqasM9XIYOxfFj0gbrg7OqUkhzKa7SKfqZ1M9SPEeQH2TAWDshcKVG7x/ZPYA'
               '2jGNA8wIagQERkMf0YXL8qPLQCP5ZS8md3Z+kccOCuYLymNiJ5LP5B42iQ3Gv2wJ'
               'BaWSWtrxPsE/+k+FmQ=='),
        '玩': (1, 39, 40,
               'eNpjYKAqcHNHAAd1BoaiHjTQEgVUJfkfBTAw/McEVFcmgS7yHkPVX5g3QkE8eYK+'
               'HVbK6u5gAbf3cjLIWFpaxoOUAWlDnsv/sQJJhifI3OlEKjuIS9kjFGWpJ4HgFoh5'
               '8uR9CAUCXAzHkJVNAftoPSR2T4IoRqgvWQUEBCA+BTKYwEKHsCjDEm7XiFP2Gsj7'
               'TVjZHyDvLkFlzCDeZjzKNIuYgTwpEK8Wp7KQx///6wB5OSCeGy5lv0FEPJB3AcSQ'
               'wqIsAh6+ixgYOMEMJjRlLL67fiGiIZaBYRmI3soAV8bECWSLIkXVz2hWBgZzMNMa'
               'oWz3/z16jJxwRUfMQRZIgp34gRGh7CWQXM7wE6zmc54Q2AmaEAfYMiCUQYJn3f//'
               'H6tkoQ5NgBg8Dcw5AWJK54JIFwaVSFG4j3dDVB2GJJRtCFeLo2QdiI17WSG8Ariq'
               'b6g5zAgk1gsLKkQguKPlxHkgZ8CBxUuwoq++6BmWo4YLhc8pKifGS0IJDQB6uKAq'),
        '站': (1, 39, 40,
               'eNqdlL1LA0EQxccYA6KIiUETEzyxMBaCeqWNiBAIWvgHiMRONAiK4AcBGw9TSgoL'
               'G2sRwVKwsLJIo6Voo2lE0MYoKhhYZ/ZyHxtvLuArsm/e/gi7M8sBSDVPToNbAcMw'
               'lrpBlX4vhOhwJxoGYrUOy1K43BBrp/C9IQZ3lCYbYvOUrvhhGwaJ0jKZ3WyTJybq'
               'FXcwzZIv5s7+i0U9MZfyuR7lpnVYaLhL7v0I8b3ubkjcEiaZDyHO5Lhpq8S1dw6D'
               'TzIR2trjsH5KQmjSZDIc1kpJAk3BNViPmVIygWuJTEtSlyK/adqxlMReMVnDFa8i'
               'nqEi/ipC2BWaE3znFBzwWBHNA8AgBWkek48NYNucFIuNyKPDtUlLLGLr3MZi5Dqh'
               'ah6xYtKWHKyNnBatNZfFguT0nPmfPCb7m7nBnxfww/ABiQUqtwB6eewJ3SKVs5dV'
               'wWO5naHgsdUjHgMtf6v2U7d1UcOmDh8V4stzCnE1KA4ww6o61dFoALiZFkz3tpsK'
               'yHMyWAKX05mwfTVu9OPqJ9anIW6VVWyfwcL4nYo5ZQjLPoBfMkfZnw=='),
        '网': (3, 35, 40,
               'eNqtlMsrRFEYwL9rRkY0ZcpCQ9FQmgUajUdIisbGjlJmYeOViI3EwmNno/wJrNQQ'
               'C0lKdqS8ShZIeSyIabyVkuN837n3OueOcTe+xXd+fffXvec7jwtgHx67gHpmF80h'
               'W6XlH5XCRPGjFIjmdjhu6o1uIXvilGtkXYkiK0rGaDbAO8c7Z2QfFSxfSkrJGmPP'
               'Lipvc68XwIW8KCkLmFZSzCZyIIjDgPwhetCFaQrTGdBQISt+8wW+GObuI5qtMt0+'
               'Q0nNp+ELk6Y2fSqMN4Bxw14HVfGK8iyA401XWi0KjFE5xKlYVzKtSjKVc3HZIoRP'
               'YFU0qu+h4iYcilPaxNsr0flgYkMtypVQbjgOCyyyKAGj1RpI+RR0YlGODeUClgws'
               'V5Qaqr1gajQ341xRHnCYoCnjqWG395gDkkIby9LwOOwS+qswH/4otVTuABiZnCGc'
               'BnhRb8ArtavxfnuoGnUCNP1yj3zGkWUsi5MDV0ZVOungtyOWEg6yWqkj/mBevxwb'
               'jNULSspTlm71wKEr6Y/V0o8l7qrJsbw+0x+O/KmYPbNgImXOVFITKZWGEYayBEqa'
               'EGJ1fIUaeGi//SeTPV6vG+EbEAU4rA=='),
        '论': (1, 39, 40,
               'eNpjYAAB9woGFMAxXZIBA0he+f8/HUVk7f//U7jRVMn+BwE9JBFtsAgnqjKe/+ii'
               'b0D8E+iWKoOVzYHz54P5v3nQ1cWDxbWhvECI6f9vsaCruwISvg9hq/2Hgf2MaMpk'
               'wMKWIKbAD7iy/5vQ1S0ACs4DeYLrHViBsxKY2sKEqkzk/2UVcLi+Aks3MzDYgBnH'
               '2FDVCYNJ/rdgyR0gdhiY+UIYMzpkv4KlbkOMyIY40ADEToS7N4rB5i+Y8RoWYPkQ'
               'iTIgswCuLK0QQr/mhZueDhF5IIekbDuEusaF5IpgqJx+wH9UsG3ZskU1iOAyhYhy'
               'MaqCANhSEFG8A0QKIcwTuwPkB0DYjGBlPf//mzKgKBPZMZeBqe7/FQZkZQwpQGch'
               'K6v79/+/HwODogCqMhBAKLMBp7r/UggHYFGmcBLqp0d4lCkfhXu9Gbey83BFmyUY'
               'cCuDgQPKKFGOXdlaRbSUgU1ZjRBGAoIqS46DKdtlyYSZzKDKgKmgnAE9siSY0JS1'
               'g4h+NGX8QH84MyMrA4MpaMpMQNwEdGUnGdGUVYG4WmjK3nKju+0+iMuDquwNH9Sn'
               'dsLgckfYYQWI9xOuaTKI+xCUCZb8xwDFCL/mAKOPFZE7UYAoUtB5NEFo5m/oqgIY'
               'sAHOvu9Iaj7O02bABVh4RaVl5WQkhbgYSAQA8Nhb7g=='),
    }),
    'notice@2x': (27, 23, {
        '下': (1, 26, 28,
               'eNpjYMAJZHAAZo7/OIAK+w84+P//J4LzQwnJ3B//LXDYOBhk5vPjkvn/LASHDFBu'
               'tQhWGf9t//+/9MPqAsZCoLaJ7Fjdpn/7///TMlhdLXIEaKIEVv+wL/2/HJdPi/gH'
               'YViTLoMGAE8Xesk='),
        '在': (1, 26, 28,
               'eNpjYIACtvYIPgasIOr/LyHsMof+b0QVYFKAALv//wsUkAGvyH8cIEf4Cxh8////'
               '2xcUkAY1dML/l1wgmpOHFdU2sW//S8GMA/8LUGV6/j/lwioj+/1/EgM2mXW3/h9n'
               'xCrz6v8PXQZsMtX//5cziHmAwaX/MyAMfqBEItBbHgwBaB61YGAI+w2WsT8DBp//'
               'P4IwdBhCf/+//xkog2nPrP/XZV5glWHuEGXALgMCdJSZAY2vv/9/QlmGUJkFGLFt'
               'ApURUUAHbGj2EAUAqp/WXQ=='),
        '新': (1, 26, 28,
               'eNqNkU8og2Ecx3+zLX/2YssbraZoNSXlsFJShMtysdrBwWnFgdS4iKwdlOwgbnLg'
               'IHIgFykOkylFMc0ulNaiN7WDxcthZtvX85je9x0Ovoff9/f0eZ7f7/c8DxFTq7+D'
               '/tYQYnrNstblD10ayCgIQuUNfMyEUhoJbp49gctLY1C1SmluyeOlwQaigegrElGm'
               'LO4DjAw7LUrZOQRZtCPXSIzYNA3tSLAYwAH9JHSNFtLF0fubBDFBLoSpmFgkSUrh'
               'TZLxIkkhesfVeUHLNWmuHD64RSij3CBcOHmIqUKSR7Moio9wiNXFxACYmUkQWaxg'
               'e8QjzHLTCUC5QoKa1zHXIadTyCgf5BkP3AQHUqSQoj7tiGvJ+rSJkfo1K5EHpxrS'
               'BdnCyApO9DSJLZUYLjDPq5lu4aNtBFSygGTVV58epKwy+hTiBjzfE+yM90MuU4gt'
               'tqjOto8NUqsJOqetJML+gVg9dJJ26hnkATdLvNk9KiJtdxl518iz7ib6jz4Bv9T9'
               'KA=='),
        '更': (1, 26, 28,
               'eNpjYMAJHnzBCsoYGN78xwpqGBhkFWCg7v9pOFuBH9ncnP9HUC1i14GC1v/nYExp'
               'sIwOFlsWwGTOgMHD/58hjJcIGRZUeyYgZNhZQCDv/xEwzTIRIYPbnr17QODG/w9g'
               'es8jYuzBLfMGDL78/w1hfCfoAiYeHh5BIOZZ+X8WDxSwQ0OOte6xLpB6+D8HPfIE'
               'r/1/a8tg9v+/Pka8yj35/7ti1/+bWKJc/gLI3hRsqUHwEVDmWg4fujhvyp3//38B'
               '5b5szFaFiwpYFm3++v//73aeyNNgv3w8PrciOcCGdQqY975PEaTKov0SzK/vmK3+'
               'fznR48wKN0I2qH71pec//q9gYFBixOYibh4GAMQNFWI='),
        '正': (1, 26, 28,
               'eNpjYMAJ+BWwAmEGhor/WMEMBoaiL3Dw8/9fOHsCisEF/0/gsJI6Mm4lbjhk5vyf'
               'Q4EM3D9P0GXg4AO6zHlYsMlRwwWDS0bfxsZm8//NNiAw8f9VGzgQPfMfB4hZcwMH'
               '8GUgAwAAm7PAJQ=='),
        '载': (1, 26, 28,
               'eNp1kUFIlFEUhY8zxQz0E6bBOG3cBI1I4YhgJlpKZMRAqStdjyCZCxfqpm0KQgyC'
               'ikJBpCDoIC2eFkS0C4Kg0CCxbNFCHJpxGgUrlf9433ujMzDMt7nn/o93zn33Bwy9'
               'qt8K//T0RXjLccoEn1nhI0PNPz56RXodzQxfmOqBy3BFhkNycpv51GCfDRhkygHq'
               'v2h+M2XqFeywFU6a0YIcbPEe0HmjcAJsssOKxqThL/9ZkTzirqkvb7EIr+zQXU+v'
               'O1mW+cRUv7H0bPDqSeJzTgFVLR5Zh1LqPf8rw2VglEtAjAuAk29eB/TxA/CdA0BJ'
               'KLTEeMgi5hEmEJblaecIM8GzStlIVJNl41zVMrzrtsNPOtllH/FumsNavmVGqRXy'
               'tUxQKv0613gQ1CcjeRNUSD8vddZcP6PfVU4GpJRI/4h0r+X+qc650PQwLLKLnANq'
               'Tay38mYPuSUuj4FLCTICJPcw8+7noQ1xN+MPUPZZVAzn3G/4qj/++UTeOa/vv+Hh'
               'JBO+NsYxMBZtDuTe033QLftdXNXrOZ3AqhqgTVz2gwUnmuj2r/sozjEVExug'),
    }),
    'small@2x': (22, 19, {
        '。': (0, 7, 15,
               'eNpjYKAbUPNXBZLt//7/a2Cw+Z/BX/DfNP8DUOR7ust/D4ag/zYM8/69+DcdKGKV'
               'YsnAAADQOhK4'),
        '上': (1, 20, 22,
               'eNpjYMAN/Eu4MMQ2/Jegg9iGFRDghiQGAzlIYmoCEMBGZ/eRLsa7AQKe/98OZW0o'
               'FvmPAVYwcGAAVmxxAwDBwEww'),
        '不': (0, 21, 22,
               'eNpjYCAa5B3BAPwMnV+g4Nv/v1CWMELL9P9FGMZ4/7/Egi4m+uJ/FLoYy+7//wMY'
               'FFDVzvr/93+A/bedfEhiJf8vL/wfwDT3/yUJuFjmvxfyU4DaGSf/vy0PFSv+/0aP'
               'ASTIwDD1/31ZkBBTy/+3RgxQQcY5/28BTRDe8f+BBgNMkIF53f9zvHz3/x+TZEAI'
               'MrAf+T+XIWUCKwOyIIPIbjm4C+CCyIAWgsgAADQ7Zu0='),
        '享': (1, 20, 22,
               'eNpjYMANdFdUwtnWDhDg/+O3P5Sp/eY/BlhjbIEBVIHap6AAB7CR///+gINf/wsg'
               'YjsQ1nvAxJ6vgIMDULEfKCAHlw+OoLoOrLd2CQysfAEUy0ZSLhix5P3/G23GyEYs'
               '+b81SwnCLJoBBbf+L4CyHA5ghkEOJw8UrPgvD2WxIpkngurGjrVLXv3lRhXLvPP9'
               'ZTkDPgAANbqesw=='),
        '伤': (0, 22, 22,
               'eNpjYMAJeidwMzCELFNHEeT6egNIHv0thSIa9b+UgcHp/yxUA07+EmNgPvf/+xcY'
               'YAYK2vzfysBQ8//0BjhgAooe+r+Ewfb3HS4U/cH//y9Re/vDkoHxxwa4IN9DoKjk'
               'qTAGBrb/G+Gi8/7PAZoAMknw/zKYIPOLS9JAUYYXX758/f8b4gQrBoY0NRGQ6OI1'
               'a/b8v74GCB79twApB4sCgc//XBC14r8RsmjLfxcQtea/FrLotV/cIGrHf3kkUf//'
               'm8CSJ/4LIESFH/53Bos++cMIFxU49n8NxFf/HjPARE1v/D/Hx8AIVBX6fw9MtPnv'
               '/018DAwcn87v//w/DybqcDsKzOzfd/5QARM8NJhQ4wEAYgaMxA=='),
        '保': (0, 22, 22,
               'eNpjYMAJsgr5WHlggBsqyPT8HWfJfxj4AhV1/d/LUPJ/UQMY3ICJbv2nAhR1gXA2'
               'QEW1/u1jwBTd+H8JpqjTf4jo9y9g8AcsynkdLOoyY8aMef/vAMkJINGJ/xeAREFA'
               '4P8KqP3Mr6/JAkXB7pf+vwZMszEwFGiL/F8i8h8ZTAEpB4pygdzf/e///zMghhdU'
               'FGzYJKCyb+qwsIGKevzd+//4h4v8KKI6H9+o/18R9v8QD5Ko6etfjiCXVf2/rAQX'
               'jfv8Jxbi3ob/n0pYIaJx/7+HwnwR//WjIESUdZEBwm+qscguQ/IxdgAAjVKaqQ=='),
        '健': (0, 21, 22,
               'eNpjYMAOhM7FSAABB5A54wFM0P9/5X8giJEOCNj3KSAgQBUkOPG/jofHvP8mEf8h'
               'oAIk+OAxAwP7o10MrAICy94KKIEFjf8vYGDI+2/nkJKScvRzSsH/tbEMDJP/T2Dg'
               'erGbYcl/GPjAwPEOKFj+35xBUkNDY/17DYv/vaoM6f+Bgpd+X7gQogTVXsHAdPsb'
               'ULBwwor/oWF//vz7/+fPnzIG9mctQEFGhpD/jkBLF7yBOD1A6v+EhCMM9f8VvBMS'
               'jnxOSEhwA4qK/J+Q9pdv0zfGE1DL90AEtf4HvTvKgKQdJMjw8Nr/JtuSkpLTX4FE'
               'iRpEsPv/f90OuONDIIJG/28wYGgHqspGF5T/smrh/83OrAySKnDBKcdeiDG3ffv/'
               '/dzmZUuAoA0kOGmZEVBSOm/9zde/QRY1Y401AATxvPs='),
        '制': (1, 20, 22,
               'eNpjYMAG1IQYGk7ww7kFG3gZGE5eZ1jyXwQuBmJr/r/ac+3/1J6eHhkGzgofsNj0'
               '/zBgwiDyfwlIzPjvHhGR1f/VREREWGBiq/+bM8DNg4rN+jBnzpw7/xcDyTmcULEH'
               '/xFAACrGzgEEy/5LgyiYXribkMxj2LBnz57n/w8CyTS42IefT558/f/syYv/PQix'
               'ExC9OiSICf9ZiCEGcwNETFMn5X8Lmljw////HMFiK/8LM/g5gsRkYhJ1gQL7Dqz+'
               '9JsZxR8MJXe+fWnBGkMAATqoqQ=='),
        '受': (1, 20, 22,
               'eNpjYMAJmHildBxCMpvm776mysCgdP/x89df/0PBvxdncoBKZi9fMHNSR3VeUrCD'
               'riSLnxZYW+l0IGl7OgPEEfn63wREL/4fz8Ag+PazIJDd8n8j2HyV/+eAZNf/dKDh'
               '376oANk8PDwtrkDCMEmYh2fr/yIeHnaR/xhgicj/WzNQwAKQ2BJU1wMFhF5MSZ6C'
               'BKSBAkCZNciG6UNUcwge/5fMAwKt/w+zwMwQf/g7DEgl/HslhTBY/cb/uULd/99Y'
               'INvGt/7/z//31JCFeFMuA83/MNWaCSqgnL7++/9/G53r3vz//2Jpqh4L65qXQBU3'
               'G5RADojY9gPImcSQf31xphLcEJ6A/qNS2CIHALtUnUY='),
        '合': (0, 21, 22,
               'eNpjYIABJgZMIHH9rAK6mOTV/z8i0MRsn//vOPd/BheSEGvV75/RDFyr/991gYtZ'
               'X/5/1wxIMxb9/L9CCSyktvTf/0V8EGmDy/9/TVViEJv/5/91J7gmlpLP//+28jx+'
               'mNm2Bgk49Hy2YlBlYzjwHwnYMHCD9XDyIAFsHoOBxAUoACI45z8KgAnKs8DBTrig'
               'DMKsHfgFlTngYNd/vBYtmwMHj/GZiQkAVd6Bug=='),
        '安': (1, 20, 22,
               'eNpjYMANih/aYIh5/d8EZ/d+gYL//2AstSn/l81AAZf+a0z5rwJSruEtA9U4AS62'
               '/78tQgzC0P9/GcPW+f+zkHgT14DAj/871sCBxY3/GCCEi4eHx+DXczEgxcP78rsw'
               'kGIG6d/yPxpsju3/rTAjff9f42eAyAXCxDKf/P+2xImRIfT/WSa43Uyea37/v9fz'
               '9bshigMl2v/9/3/LCVlIvv7t/4fH//8/5g3hc9vVH/33/3MrF4Pdrv//z4cyMeje'
               'AWr6fy6fDyxvffT//24GhhMX5qVKI0wJPy2ENW4An1uMmQ=='),
        '度': (0, 21, 22,
               'eNpjYMALYrZJIvG4ecCg5H8PhMHDAhT88x8NJIAE7zU0NDS1NIBAUzOQMAAJ7gES'
               'U/4LgIza8gFq5p89Dj4+W/6H+wDBqS9Agh8seAPVTBOwoKqOzrL/ljpAcPATkODA'
               'bSZY8AsI/IEKsv7fASR9WiCgGiIo9H81pp+V/89l+PAFAU6BBH3+NzI0Xvt/FKy7'
               '49P/VSDBiv/hDAyKb34GANls6/7fEAIJ7v+vCSTtv/6uZzU5//+SNEhM8PcjsNFG'
               'T/7f//t/HjeYU/R/BoiSTzkO9OCbGjNWIIfxzn8Lh/q1D///f78wYeu///9/3d43'
               'nbX7GIPjv29Her3ZgEqkUuafefdvPgMDOwODGguyw5nZAUkSqhs='),
        '康': (1, 21, 22,
               'eNpjYMAHIq/aIjhCayDg8P/nUNYaLgaZ/x8egMGv//8hjAd8QMEWiBaF/zPg2kGC'
               '7DxAoPV/DojiYYcKLviPBOZABQMagGDC/zNAsg8q+L+hAVnwXIMJSBAdZDDI/e8H'
               'mw+1SO3/Ah4WBq3/1Zhmmv4vwLQ94H8yA38OH0j7fJApIZxAweL/bgxh/6eDfPTN'
               'CsRdABSc/V+FgWHac3GZaf//f/Sa9v+FNlDw+lcWBgb22NW/fv9fc+n//83iQDHR'
               'f3sZLbqf/H/fZvZ/huix/1d8gYKp/+tm/v9/u5SXQRloMGvvn/9Xirn3/NfSmmPD'
               'wHlu4/7/bUBF+rv/P2T1Ww8Jwb1vft3UAbP0nbDHFwCPKsEF'),
        '当': (2, 18, 22,
               'eNpjYMAErGDyzRkwxcjAIL5tDZKI4NO5jGzn/mciROr/z2NgUP/yVRomIvnhnwaQ'
               'qvu/ECay/v98kEqeJ91QEZ6dL4TAhnIhzBEDYocvEPD/L4Q+xKC7BgX8PIPu3DdE'
               'imz/ggz+A0UaqWNy1hd0k303oABiTAYCAONVe34='),
        '意': (1, 21, 22,
               'eNpjYIABRgYMIHv4MgeCJ54DAe//T4cwrIGCFv/RQA9QkImHx+7/NR4wmP2/noeH'
               'DWrE8v9eIEru50MuMD/tCxD8+P8LQv0GUQ8YzBowQBlQrUgOClAFG2Dw/88POPj9'
               'PwIq2IFwdQJc8OMDOHgDF1zmAAcd+AVRAESQTQECFCEUD1gwYiJvTw8D49pzTCBe'
               '4AMbICn06inXnTsMDDX/PRgYfDV1ft/iZGDe8T+S4c5jBgaJLBEGho1/lPv+FzLk'
               '/1/HwHDq/+FlCxas2Hf+zwdW6V/POTgn8DMwBF169+vf/7/f31xPYWAodWfACgC1'
               'Oq2Q'),
        '戏': (1, 21, 22,
               'eNpjYMAPlM4UMnCBWf1HwMATyNT4P43r/HIhIGvzFyD4+d8XyFT5P09gw//7OlCN'
               'Hf8tgKTM/2UMDFX/i4FMPiCe+18WSAr+Xwck7SRFGYLeazMw7PzFBOQK/b9Uu+T0'
               'p//lDDq/zrIy3LhlvPj4q/9A8Of2ll4bBoaW/41sv9fa/Xuyf9b7LxqsDIwgSzhu'
               '/c76X8fCCWTu/8/HwHh0OyuQ6fD/7383sCOm/jdgCP+/EMye+/8XN5iR/T+O9/53'
               'RTBb8/8nATDD4P/kpf9rIU4v/v+/DcxgfP35/3EWCPPK9ydfJcHMnf+fyEAUhvyf'
               'lvl/BpDB3Pv/fzNEjOvWd3n2py/ZGTQP/7/7+hk7Q+92NoaZ/+sZGKK0RTp//l/C'
               'WwW0Z/MHhrr/x0GOzfzy/1EkAwP3k1/xr/cxLLsvDTLE5kU+O4h2+fP/fx6DoALE'
               'aDZo0Aa+2sOBPbYAWkKT+w=='),
        '我': (1, 21, 22,
               'eNpjYMANmNQEGYweTGCQUAVz+fT88qcc+fx/CoPp/xUqb++LA8UY7/4Hgu/HJ4cx'
               'GPxfw9Dz/ygTUDR+Rl7e/zkgPer/NzIwbPifDTHQBCIo9n8vA4PUwxwUQdb/J4Ek'
               'MxCf/fLly7f/v7+AwP+/YOoBw9IjR45c+P/iCAh8+Q2mtiBrZ9jzlwPhcpjg/P+6'
               'DILLtOGCHE4TxBgq/0cwtP6fCBbjiPr/7sf//14Mvv8nSn/+Ls3AkLLk0m+gl272'
               'OLAAHXp6/f9WoLJ1//9e3fp/IcSca//+3+UC0jaufHCLGPr+/7ZGt93q3f9jaE5i'
               'zP357/F/EwbvcCYGOUYG5/8zGRj0Dv5/62X6/wTPuUeMDDs/3379v5FB4c//rfIM'
               'DDP///xfycAQe+XTr0sqDAwtbmA3L/ownw17jAEAToGjeA=='),
        '护': (0, 21, 22,
               'eNpjYMABJh2BMkKmIwT3/IEyZv93wxS0/78QwuDm4dn/h4eHndHCwsLy/UsgacHC'
               '8OY/GCzh+A8HIgw9M2Y8+TdjRiLH//s5YHAKKAgzk+P/CYh5SwgIsmEKOq0+yvH/'
               'FA8YrAALmlz////HNGTbeSY8/P//X4s40Mw7U6CAm+npn+13QRaJ/F+E8Li9OMR2'
               'jf9TUEIJLBjwvxJTsP2/J4Yg493fIggRJgaGQ78YGHz/b0VStvHivl9PGBgOo+jO'
               'ffzzQzYDg3IfAwEAAGLugEU='),
        '抵': (0, 21, 22,
               'eNpjYMABJh2BMzlsJyZCWHv+AAnt7JoJGy7++v//qzFCsOT///8/v//v9+cFcrh5'
               'ePb/4eFhL/kfJMg47784WNmb/2CwpOS/BQPD1P8yYMGeGTOe/JsxIxEs2P1fFWYl'
               '1EygYON/UzTB3StWXPy/b8WKFfowQd6S/z9//Pj1/9ePHz9cIYLeO06Atdv/z4Ro'
               'ZrK++f//ly6woOr/ZpAQ79Rn////qxeCWMT1fzFIkPHJ78134LYzPDsF1m0jiuQk'
               'hr1fWTDcydD135ChvhhVkC/ofynDnjPIgtJBPyI/H2M4toGBiYHh0C+w4MbvOf8X'
               'zfxvfbubYePFfb+eAAXz//8/b37/udznz/8DGXIf//yQDQrXyR6MDKmBTD4fjrJh'
               'xhjQTQDueaBR'),
        '拒': (0, 21, 22,
               'eNpjYMABTvQDCWYWOGAECf7fASQ+/IeDEITgqzkwYMzAxcPzfzcPD+OHE0gG3oBo'
               'UUARbJgx4/+jGTOEUQThZj5pgIIgBiy2L4EJijB8OMUDBvIwwYsLfgjBzBQBC3KF'
               'A7WsE0QWFF/+5f//eyZAM5EE2T+9nwax6O8XCABpt+SA2v5uAxQUIDkJq+MJCvIz'
               'sP3fBhJ8MQUGkhnmXz/9fwFqIK9hiHr866E5SIcAHHBhjTQAA36aIw=='),
        '排': (1, 20, 22,
               'eNpjYMAGGo5A6FOzGBhmnYOwl/yB0G+2MDBs+YBLjINnxR8eHm4LC4sPILHPQIbo'
               'lv8gYAMiQGIgOiFrxq1/M2aIhYSEfAKJfQUy5Im1AyzGwsDDwwMRAzLAYtXbWZDt'
               '4GAQOfz//0qmhoaGbyCxH0AGy8zv///5o5m35+YVDDtkmXG5Je/Lly8QO4CMmxAx'
               'lxkzZnwHif0EMtqxu3n5b3Sxis0vX6OLBb/81oGpFxMAAMhLkNU='),
        '时': (1, 20, 22,
               'eNpjYCAIKjewMjCw8YABG1Rsw38OBoae/2AwAVWsq6GhC11MhIFB5P+EuB4wuP2/'
               'vycUJrbmPxzMgYkJSIDB9v/yEnwwMQYGYSTzfgABUKzolyFCbM6UKXOAYmb/d6Db'
               'y8Cw7b8thpj9/9UYYowPfkmgizG0/AqAiS2YMWMBWExSBq73CxBg9y+yWNkNAQYG'
               'Zg0xIJ+Jk4Fh+382lDBmen/h4K83aAE/7cnP15k4IgUApxeGGA=='),
        '沉': (0, 21, 22,
               'eNpjYMAKtMwxxbgf/53EzlCwAQGSgaKGV/8fFVvy/wsUfP0/AaSWZ+szoKAIVKcG'
               'RJCBWZUBTZCRF8QECvJAAEiQcdZjd6Bg5hKZ/xCgNiGQgSHx/f+Z3EBhgf93ZsyY'
               'cee/ANgQhevnOMGCK4DkCqggg5AMA6YgBKAJcqSBSHFUwbD/IFH9/4uRBTf+1wWS'
               'Xv+nIAkK/bwLovr/F0MEBaLlGBgK//eAvPrgvzlEUAvIZ3/63xTIK/5/kxEiaP6/'
               'iiHr/zEgx/Trf38GiKDf/1jWh/9DGBgcv4LNYGCY83/Bxf+6LG13mBkYxK63Q1zi'
               '9OTvu8kgr4A9gBJFABcdgi0='),
        '注': (1, 20, 22,
               'eNpjYMAC5BMYIQzmYn+oEOPx/wdlwSy1999NoYIi6/8/NwGzbP9cYoLpbvqoBmFk'
               'WSGMlGKYvQYJJDNIg0Qf/ACB/3/BVH/rj1KYIQL/V0AYJpf+H5VHE2NgX3FLEF2M'
               'gVGcAUMMBJh4gED6/xoQxQlSN02EweI/AlwAijn8n8Qg0wAEHf+vgKgMoNjc/y7o'
               '5nF+fMuCLpbxfwG6vWyP/tuji2X9P83A4DcDBOb9vwOme678D2dgaPmPDN7IL2YG'
               'GsCDDLixRREA8Wt07w=='),
        '活': (1, 21, 22,
               'eNpjYMAGdHOYEBxh75Z9JgwMTGf+n1QAcnmNIxuW3/z///+bEiCPf9n/VyYMxf9B'
               '4N/6fH1GiJ7KZ5IMMkfmFHmc/oFkrCCUPgATZFRDSMIFZ/xuYGVgqJ8CAk//gKkp'
               'nLpn/p9TYLjzHxkIMLAtO8/FwMUDAod/gCkekKlCGGYiAyRB5skCDAyhM4Dg2R8Q'
               'WQYS9PjfxcAw4f/XLxDw/wRIcOl/e5CgBlTjB5Ag79dXzBiChf/nMKALcr74b4ch'
               'WPz/NAMDukV3/kdABPdsgIDfQEGNrSwMGNqxAgBd2Yns'),
        '游': (1, 20, 22,
               'eNpjYMACPPiARMxcZhA7qpYfRNn8uyLPwLDofyCIc+EdO1hdyr+Hygwu/5cAmXr/'
               'L5YAQTADQ/Fdvxnz/r+bMUNu5X8w2AGUFgiBsIv/r5cAAUF2UQYGZp6fa3l4eNb+'
               '1oVYu+mFOwMD0/85QCZv2M4nICDj9v5PCgPP/36wgkUnTpz481+eQe/tHkbJ/+dm'
               'zJjBAhIu/7+OkYFBn59B6//PL7//swGFQv9d5YUYav0/jmHuf5C6Fx9UQQLGRgxh'
               '/10Zlvx3B+r//mjGjFwGhik/eYv+6zCs/V3xH+7mh2cZ5vzlZtj+hRXoxje7eXg4'
               'GAz+tzBcusLAcPglyKA3II8xtPy3Vvw/n4Hh4i24GNuLF8yF/4FB8ewoXCz6fyv7'
               'w08cDOL/lsDFjv+VL/4/yWDeyf8JDBkzZv9dBxTr38JgdFNM7NPXWcwMQc9/3nUG'
               'qQZ6hQ0tigBzk5zB'),
        '版': (1, 21, 22,
               'eNpjYMAG2GO0GfjP5EN5inEz9YCUyP8KIO5hYLZL7d3y9P///yd5EIIiQP7rQ9Oi'
               'ZRgYkAW3isDNRAguYUASbJPR/T+DC00QDBJE/9+aAQHcIMHNBUCgJff/9//fX758'
               '+fuTEWImCKj/n33hKJB+cpcBIWjwv3vyXxEG8f/rwYJ1PDw8HAzu/6vd/ycw+Pwv'
               'BwqKg+3ZwZD2P4X1zXmGxf8NgYLK/3c2NHzZwdD635Gh53/Utxsgs4yAehhe7GDY'
               '8F+WQfH39/9FIMHw/+5gwVfvgE6Z+/8lF0iwGagCKKj6fxMwGA///wQKOYaTrxlA'
               'guX/SxgYV/6/8P8RMJjk/i4BC175ryKz9/9Bjor/z20Z2v77gwR39R/lefV/Jx8D'
               'Q/3f12wy85nAKhm4GYpzGUHmOadgjTYGACqaock='),
        '理': (1, 21, 22,
               'eNpjYCAWBK8BgcUM227AwBUGhrIvX/7/+vKC4caXEyeu/39w4sTrPyC1Iv97gOSN'
               'MwwMHv8LGBiWEBR8NWPG1v9HZ8y4hSz498uX7/9/fvnyGyjIyCH9v5+DBVW7zX8Q'
               'mIMqKFvT9v9IjTcOM//DAJIgGwcHh+//EiDJjhAEAbCZEAASlGeomTJlyqb/h4Hk'
               'RIjg4fP7UM1UKz/8//+dTAYuHh6egP9lQJKbgaHt//tlHoxoZuq4sILsnjIFbuaU'
               'KQIQKZ7/yEAG6gQBZMCINY4AJJ+rEw=='),
        '生': (1, 20, 22,
               'eNpjYMAOBEGEz5dkZLGTV5gYGAL+ZyAJyf1fwYAu1vjfD12M/eVHIR4enoj/+Txg'
               'wAUUK/iPCp4wMAi/fzsDBHb8PwSmZ7QzMCz9nw02Asm8kP9nWdDF+FeoMaCLwQGq'
               '2KINIHDy/wUwvYEVJPbgCwh8//8DTH9hx6WXbDGHGVAA99uMnpz/GOANKw8G4MYW'
               'PwCLEHg6'),
        '益': (1, 20, 22,
               'eNpjYGBgYGViQAemV1awQpn7VipDGLJX/q9iBLP8/99hh8oK3PgfA6JZr/33guvW'
               'CANTVf8nQfhzvsDB3//fgOQxBoaCDWigH6KWxxVCJ6ghHHP9tz2Ijvz/f78vWERx'
               'zt//m3hALCav/f//n7RjcF/3+//rJLgWh4v//0+o//+knAfJU8ylP7L4/Hh5UACX'
               'FjMDw4n/KOAOSPWJHw0Nbf9PNTQc+D+poeEdROwD0IH/pzAwNPxXYWC4Q6FY15LX'
               'v5YsWfH/5pIll/5vWLLk8+cl02/8xwBvGLAAAIlCn+s='),
        '盗': (1, 20, 22,
               'eNpjYMACGOXBFOvGSITYjK+pIMr3fwNCzP3d/4mMDAwH/3//AgHHgIKqj/5nMXj/'
               'v7lh2//HGzbs+X8CpFJpPZfgw18aDEr/JzEwNPwvhhqw9H8HA1DtAgahj8+5oWKK'
               's1kZGKb9/x+kNi0GIiJfBxb/eu/2ZxeICFvJl198QFNv/A/QeP8T5DD2zEf/H9oy'
               '8FV//l/IwKD39P8eU4Z9//8tEGBI+/L/qRdIk9T2//8X5+wzAjJlrpbyQq2LuBnA'
               'jBEAIJF9X1DARZD4iZ8zZsz5f2XGjDP/l82Y8fEOWOwDAwPP/ykgb6kwMNwhQaxr'
               'yetfS5as+H9zyZJL/zcsWfL585LpN/5jgDfYoggA3Zekow=='),
        '绝': (1, 21, 22,
               'eNpjYMAOojtEQVTUQjkkwVNfeEDUnp8CCDGd//NBlMa//39AgB8sOPe/LoMhI8Pc'
               'f00VFfX/PrODxNR+rWYw+z9J789aICftfz9Y4fYvigz7/uoe/W3AwSH8/JsCB1Bp'
               'yv+txXP/L8z/Dwc/GBiAvE//P0na7P9wLSfny4mcnPNAQSkH0dn/8xkY2N/sYGB4'
               's4CBYc0PkKG+//cxAikUQfmXL2UYxFAFhW/8q287/0eU4c1RA4P3mwwMdgMFFwDt'
               '+7M3i5fhDZLt8Ye6gkRARoNUgoEezP+MbGAzkYBi4tKX2QhBoI/yNr8CmnPBHyG4'
               'cwvr/P9/T9ZrgMzcC1X45j2DTogghHPj/8k1S5YsW3/7/1KEyY6Hnv/49+/n2ysL'
               'JbDHGgCdS59P'),
        '脑': (0, 21, 22,
               'eNpjYMAK9E2AQB/EYs5qgwm++Q8Eb8DMC38VYIJ3IyLuvmHhAYLi/6UgigMoeIaB'
               '4cyblP8IsAMmaDkFAbKAgrd9fG6DzeQF4pR6VItaP8ozMNzYBRG8oqNzBSTo/G89'
               'g+r/Uogg2EyGzjvMU/571v43WHERKPj+BFhwwX8W3hd3blxjOPIFKPjjakrKA7Ag'
               'A9BdRWBBxn8Qi0CCzG//S4MFRf6vFxA4DxGM+P8/ASyo+386zEzuB6/uXwALev6v'
               'hwqyrv2fXPjfESRY/D8OKpj5fwcj/+eNIMG5/62ggtxd/AwM3jIgwev/eBgYrrwC'
               'Cra2gMGjLwxi/68yTJn17xzDjC9Q8PcLA3tLL8OMP489ENED9hETZrQBABhlum0='),
        '自': (3, 16, 22,
               'eNpjYMAGapN5kLmif9+zQ5lCIkDQ8r9fBAL43/xHAWfevOhBAt/OvDmDbNAbTP67'
               'FUjg55k3/34ggf+E9Z9hQQJAPrp7Xs9BAj8Im/dqBhL4jmneOR4kgKkfPSQBj1aP'
               'Ug=='),
        '良': (3, 18, 22,
               'eNpjYAADRkYGVJD+JAlNxPr/IyYYm3sGGLz/vxJMczMwiPxHASIgkd08cLAbIrID'
               'YdwOiMifL3DwByLyaAYcPMKlC9NkTNsfTpkyZc3/y1PAgBtmDvOdNwJgkyy7GKEm'
               'B/+fBSTZ2/7894LZteJ/HU/x0/+3HOG2c5/7/+n/4zwOhHuYhU/9/+wDYgFFmHSS'
               'Fz8LZeCa+///4RBuoMjnz0B3vIoByrpf+///21yOe/+frC0ygAQzU+DuP2UMYjIo'
               '4SvGAQAb6pLH'),
        '谨': (1, 20, 22,
               'eNpjYMAC2BtiwHT7YhAZtkMeSGr8eivGwNHQcO9TAxDs+T+twQ6o4H8fg8B/JFDD'
               'wCD09RYTAw/P/qc8QFD335SHFag7QhBk0p73OUCw8b8Okl2bv3z59+fLly+aDAxp'
               'QEkOqPCLPRD6C9BQEQaGGUAVEHVf1jMIizSBxBb8b2lp+XIfSLzaAVRZARETERF5'
               'eRBIXEcSgwO4mL4PELy/ACLNYGJFII99uQcia2BiTxB6f0DEVBi4QB57uR9EcoPF'
               '8v+4GyLclwcW+/uERwphnhVY7J8fqt+Aznhfw9AyAQS+PgJTcUBBZQaGN8hhugJb'
               'FAEAs7qw8w=='),
        '身': (1, 20, 22,
               'eNpjYMAJ6nbaofB5eHiUvr6S4wEDTrCQyH9kcAYqdqkBDr7BxJYgzHkDE/v9BQ7g'
               'ei+3wAFevdjUoZjHXKGDrvf+if97JRq6UNz3/28Xu8F/VPDWmoGBiQcOom/+//77'
               'DFJAMAef+f9vqdwbhJhg8YP//zYaw93HwOy58sf/n/M14W5mcZ3+4v//m6WirIxA'
               'HtPn00ByNdCqOfZAhubXi1uXn/m/DMi0XejFCjFi1ulXv95tkMIROQCAh57h'),
        '迷': (1, 21, 22,
               'eNpjYMAGeOAsvR3pUBbvmY0CQEpUiIHB4f8EBgaWEGYGBrHD/6+KM5i83cEEESz8'
               '3whUw7r0/yoGliP/q8CCCh8/SYAMYJktz8Ag/eWrNFCQ++L/bCT7mp7bAQWVnqxB'
               'dgQ3L1i7DDvYdhERER6G4zeA4NH/dyDqhhHDiv///y9h2HHixImX//8/PwECegxx'
               'E2YABUH6n/4HOQkKRCCC7f+3/J/AGIYiaPvnjtv/CdX/F7AgBBWf/bUF2s5/5P9q'
               'Jpigwp3/9WAncR363wsVFHrxfyE0QITvvhSAquydzgwVZNA0Bal0///YFGyO7ZdO'
               'mIuKfr//+HtVoAo3kp/r/3+1VD0O9Nb/Px/fvHwBAjc4VN67AaXspx179OXPfwgA'
               'GiKBJd4AzO+Y0Q=='),
        '适': (1, 21, 22,
               'eNpjYMAG+BiROAIGATnsDAz857eJAHl+Oa1zt51//x8IpjIwiB74f1uGgWH2//+/'
               'n3/6PzXZThKkg2XB/40MDEKG4owMa/6rwMxhniIHZSEJgoDJDBC4+38ZiKqGCgZ/'
               'AYE//7+CqGMMQjIyMoLo2lcAHbEEXTCwpg0kqI8w0wQkLAISDPj/C2zsl5//I5AE'
               'GyA6S8gUPAN2/4zjSII+X+AgGCRo+P+WBnogx3/+9uP7Ih9FLiSx6v8/3AwugAL3'
               '98c3L1+AwHM9lQ++QCnnaUcffv79HwKOMjBIYIk3ACyYnDw='),
        '间': (2, 18, 22,
               'eNpjYMAEKWf4GBiYWWCAmYGh4f8SBoYz/2HgCAMD05n/Fgw5HVDwCyjC4DaFD2HG'
               'lyMb76Ka+uXIkS9AipsHDLgRIl8ghr5BErnRAAR3kEU2gIzYgV/kzxcg+IMs8nwD'
               'ELwk1ZwzMUBw8Q0+F0rJgIEkQgQBWH4fRBGROXX6/0JUNXd/X9fCDHcAHpSJYA=='),
        '防': (1, 20, 22,
               'eNpt0DFLA0EQBeCXRVAPYxEPzCEIEREsBQtFULBJZSdBbMQivWBjaZWApFAIEmOj'
               'jSC5ImBhYUTxBxgro8hZykEshFiInHnu7C3a5BXL7AezMyzQI0NxlC4zhUVDLuPM'
               '6XqWV9aefd9vc0YuTXqxlQDv62FQHthmXp+OsRJzdf4lFEt1nlS+XGFQNimI7XJD'
               'vzLMc7uKNhVGrq5Gefpv2OSZribZqpi4ZoYvq8zz+1Ony3FjCywCq9ySxhd6xpKs'
               'ATtcEXtlytgUj4Eax8TeKDsfnLS4jr73wAztdBPaDhlVFda4J9TPD9klkR4A0mE0'
               'IZZhEP8BoBrcN61Z3llLXvDeAaYdHLFq7ZaP8nNt/pDL1pYuR6SxeNO8zqFnfgGj'
               'T5m2'),
        '骗': (1, 20, 22,
               'eNpjYMAELAIgwAdispZOgIh5/AeBu2D2yf/GYFo2AwienWHwaGlp2fX/AJCsZWCQ'
               '52BgeLyboef/Fwj49YWB4fxrBoavq4BiUAumAMXu3mVg+z8DVez1OQaJ/+1AsQYI'
               'OAUU+3mAQfN/GcK8Ly+A+jYyWP9PQegFAtH/y3lC/sew9/yXK4ECbWWwm//P7Pnv'
               '8v/in0d3/1z4nyAGMnfi/36QGMebBI83DP8TwAZo/m/qRxWLjDL5Xzztp8v/9m+b'
               'ln1rAYr5nPjf5fg/cf5nl/9f/v/4DiQS0v//qGIO/e+97TFCr8oieQaGgv/6F86i'
               '2bH4D9/3VShifet+7Df5XwcU0xBgcK34HwIU2/L3vEbYZ3ugGJDT8+2oMMyPHMwI'
               '/wIAIHm7JA=='),
        '，': (3, 5, 16,
               'eNpjYKAaYOLh4WG0+P//vwqY0D7x7788g/P/+QwMe27zMGg+MmFgAAASSg6s'),
    }),
    'title@2x': (23, 20, {
        '置': (1, 22, 24,
               'eNpjYMAOJnxBA2dBojP+L+zpWfl/X0/PtP8Xenp63t6AiBowMDj8L2BgkPg/A8i/'
               'ARXdsWLFvv/nVqzY8P/OihUrPoFFG25AwP//HyGMbci2HvsvieCkLYGCd/9XQVn9'
               'QGNhDvr3D8a6ClbOAQJ8v6+AaQ5WiBkS/1HADpjo3QkI8AcueiEDAX7vwG/CBiRn'
               '/4CL/v2BAAi1lwsQAGHulRIEQIj+QQpzPLZZzpix8P/9GQjw59GMGZ0J/7GAF9hj'
               'GAAo7ewz'),
        '设': (1, 22, 24,
               'eNpjYGB2ZsAEzMf/B4AZ1nsgwBPMy/z/XgpER/2HgBSI6k3/F4GorP8pPDw8TTBR'
               '9d93eIBUy39fIFkDE2Xw5ACR6/8boIiCAc+HH+xw0bIKIOAEMmb93wiSrPjfBiT/'
               'gKwVYWCe9/+TCkjUC8TPMLewOAIUZZj+zgViUlj/jBm2QHoLSJRdXwAGeMCyYFGR'
               '/3BwBiHKs+DN/5ULgODe/1UIUQaGnv85QFL8038LZFG1vw9YGRjm/N/EgCzKsPh/'
               'P0P8/y/KcFEpXZDmt//7fv2PZ4CJql5+KwRkuAMdUMcAF730vwpImx4Hih6zgopu'
               '/v+/j4HZd9v//6+K7/z/v96FESSq86CEofvN//9/ZokycHYBA+YB2G3AEEz//2YC'
               'OHQYVKd8vsEOi1NbZnhI86swAAD8xJ+P'),
    }),
}
# (text, bitmap scale) -> (width, height, baseline row, base64 of
#                          zlib-compressed coverage rows), drawn at 2x
LATIN_TEXTS_2X = {
    ('QELMARCH', 4): (378, 74, 58,  # LiberationSansNarrow-Bold.ttf
        'eNrtnHl8TVcewM9LJBFZaDMvUUyRyUTsaqltUIwy1RmjGq219rE0utla1F50UHu1'
        'DMWM2isfTItSSqdj7GNLQuODEvuQNCLbu0Ny1nvOudt7Ofnn/f7Je+d37rm/+829'
        'v/s7v985DwBeIhIat2lZr2oA8Is6cTWfuDdDK5bcs6t7R4u7la9iLuVg306TkZic'
        'O/73lESJerSiOrQqHUC/7rfw67Sb2YXZt05tn9ElwvAyBMoQrKzKtLvHX9JYyf+q'
        'o+j88zVz6cf1NbkoZtB3BR2iPFSHG+JBzpEeuyychkjhL9cP/+OdBoYWukedZQ/K'
        '/aq1wfiCEapg5TiqtdyETJFJB5uVBvmdgg7dNFPy1akej8KA/bvm0gdRMvuemvNI'
        'cMDRzl6Tb5wiMcYzL0Q9+awyfIfF5uST6C5dgJPn9cGYQOFx3e5KDvg8zDvyg/Lk'
        'xhx/Rjl5rQXf4Yw5+W/oLsuBM095KIY/KvBTef8Lcd6Qn2BoS3qccvITOX20Zko+'
        'jPEH1xyS1356lnszbjPqf7W6c/IjTWxJj1FN/jtO392cfBfWhOecRgdndEGLa4tx'
        '/0uVnJL/Y6GZLf8JUUz+Uahe/6k5+eWayXNj0XZtJXvMR2b9dzkkX/G2uS1zFJPX'
        'uHA4xZz8NXaIfzsmrzWlD2njMe0/1Bn57fQYBTuGNH46KOzZP8y9wkQ4rRSTn6lT'
        'P6OZkm+IYnP01+2Y/D+pI0IvMqqLS4d369Rj5N9vMbFYjBPyHeghNsTibkED6Gfh'
        'mMviE2UnvhV1LID+TafuyWiF5CeiGBvd+28Y2hNHSUKLHgtv0BOrauSIMTSfb3DQ'
        'FZB4mmqf7YC86yQ5/mEPdtJ2gBq7tyLy5yHi8kIfnmJA/jDULdoIP2y0ZU/IqFxy'
        'tW+TNNYdik8fJtScSt6PmRXsk+9IBs5pq+sZTAXIpxWR31AgnAjBR36jnHw04vD6'
        'CPjhfhl79rTNE7gbanaWpZ/PdyvAujH2ye8kI/fkI2QqEdJODfn1J4r/LmBTVVA7'
        'Xk6+HzpRpbroU1ub9ozFypu4jfgUTyfugP7EG9smX5E8MWsFfRuQ/+o6NeS3L4JB'
        'NaPtCycWI+XkN0FVGnDdFkVkFuwJIykClL9pRG69+UB+Uk2rbpf8CPIsVRQBWUL0'
        'ZZWQ3/ca/MDM3lbB//5YKfmgB1C1DIAN6J1h156NWFsftkzBLbcjBQdURtPmnK52'
        'yX+Lv8wVAqmSy6egSpT8j8g85m0P89cjJ0vJt0Pn+TPlBH5j055RWNsGthzDLROE'
        'Zn9WNO9L7hVh19sE52AvVl1MZD3uvVAJ+ZPgavGHFZSyGlQ+P0tKfi7U5EVQwf9I'
        'm/a8gbXQp0diZ5znFpr9Oy13R99IB3PYliQRLyHyMu5xSgn5VOQ70/k32aPgeVLy'
        'qVCz/8mXU9LyiLE9iZru5UwmO1+LzQ7oU8FZlvg9LizSS1nyVESoIH8ZvM2+s57I'
        'muKWH8BCGfk4dJr3n3z7GKV/wu3ZM0SfbhuPG0ZYqxdaJr8Sf24sG2svl80oUfIZ'
        'OJwYRJTQAX2MyyMcefTv0ho++daecvp27JmJtXASuxY31PYx+R/xDV1ONtYnuPsA'
        'FeTvgMBMfRgbhzkulZHfgwLxoixHSLasPGJsz0GkzA5k58VaXqCPyeO8T7p0rMFc'
        'FqtEyd8DYLeeLjIhGueK9eQjctlJCZofXnPZsScWv09/gC04dXAe+JZ8GZwA3SEd'
        'qwXu/oUK8vcB+BB+rIN069DLFyyTkH9Fl15KYpyPVXtWY+W84gbCZ5tt8t/ycpCQ'
        'r8SHjJzEkESd5UzrUK/It9XHhNeLv38mJ4/eVx44/4qXlUeM7OlHLqC5Pjc9xzZ5'
        'QxmHMxzadOlY5XCfI4rIh0LXkQxVCVDVXUrehdZnHddNvbTDlsmXm0oqIBdgWx3j'
        'ApcX5JsIl97oBKduzigiD/bDj/CtNgzez24p+SZcQQV19ETLyCRQUqtl4pIMyv43'
        '9eMK1155Q76VlXD1Pi7HqCKPahzPM9mUk0BKHiUVtBdQS1dNXB6xROZCEJ6hIhni'
        'Y/LtuIhRIPhmuKKKfAt6VgTATZJYkpA/irJ6CBmIzIdNm+yTKezIJYO0Xj4m35p7'
        'vgTyQPk9XwZG9HuKNLWh5iUp+YrIQyeTtu/RorEg22Q+JMVvrq7sK/JNNY29vQz9'
        '/FlV5MEOWH0rWmzyJlxeGy4lPxCdYzhpGy8uj1ggs5jMAZrZTR44iG0+ko5VVnls'
        'Q3IBRW4brjM6BKTktwqywo3F2W9T2/PpWOM53DzWx+RJvLpYOpabK06WPHl0R0x5'
        'EjHeIZ/F5IOzdO6wKNBEhakUW2QO1WMmtbh9mo/JB3GzJF6IR1rNjS7btxDmJXkX'
        'fKnuffy5PlS0lpLHqdwldOs6YXnEmMzWpqxR4VizwsfZA5K3uSIdqw/3fy/p7MFj'
        '+RIupgjAnic7WEoen+P2RUpwTfUt6+RX6a1CmTfte1+Tx7lKLVw21jTcpa868oPg'
        't1oAbKMfSiH5C8ZP9m7r5AsSdFadM1427gX5NfhzM9lYW9Tm54vJo90f/QF6LEdL'
        'ydcw8am54Wb2zMCN+sVRZPl2eR+TH2UeVuJVb3ll1ZEH6ShJFsckHUXk3zN7nXU1'
        'sycqC5cpdFulZsuX2HpJnkwVDkmGqsct5lFC/nOUMYArbe4GSMnvMyO/wtQeAliX'
        'LX8NK2bIXoNbmjgiH44XtHmqmrn5uSrJw0vOD4WsNwMZ+fJ5ZuSvm67GdWfr88NQ'
        'quL2c/Ji6d4ODsiDAyb/1DJXcYcXVZJ3w4RAM7jYb5iUfKJ59NzI1J65uHkfa9bP'
        'okEoqVlk59HEANvk38df7gnfIb2x/n6ISvJo4cY4mLuIl5JfbScRI7Mn5qHEoS/n'
        'ZjNAqE8bHGiTfJxmWHYJuYTVfwNKycOVNfD8V4GMfMAtc/KHze1ZINlqQvZeFdQU'
        'WJ2AXV26yyZ58C+SsRAElvOI+a3Uku/MsPtCSr6ZfqGGIOviiTG1pxLZV/gnJmt1'
        'j/ghF2e0a7f+ubJBvi+5vCtV9F27kwLZUaCWfDjz4uwjJY8jgBSeyw0+xyu1h2x0'
        'PsUQXkiM+IA7w0RNH6DYIB9E7YdK1a2tfJXaYNpdMXlwiCZfWUr+BOqygB8TzxM3'
        'mdtDLd1l1tLWJMvcPYP0JXMPNwWzs0/qL9QF3nqF9vGzqd2aR1yqyU+h7DoPZOTJ'
        '6omX+DF7aVx5RG7PMqxJY/aafEnZMZMuswRSFnrqOiAfcJK+ufa9HFzcKzrpMl0g'
        'ayGkafAzK1FW+0ZKyLemixVS8ngl5CPBIjm3h9vwIidTlbi3gXR7jXzKkNPdUPjo'
        '6kjvUNsMHJAHTfOZl1nmgZXzl244w+5Onm87B73Nat/pEvLB2YL5P0c+GS8sEj1I'
        'x+zMAldg1eVgIMzqFLmFNe++2ikxael1ujGrmiPy1HtCJsdC1ZOnfj+i8CkZ+ZBf'
        'UJ9RIvIYWqoFMrHkDkxiIuuzptcwHDgjH2Cyr1/LeBaUAvnRXBmSJ98J96krIk88'
        'VpwFMquw7gbjuuL/Z3IJu10OyYOy+w0Hvl0blAZ5UgSdJSW/COdmhK/toEx9ecSI'
        'TFyBZOFXh1xjj+BkzwiU0GSDgX9KAKVC3oUX8naQkk+XVpN0+fU9VsislaVSXsw2'
        'uIAUN3BOHgROk/7ex/ZfgdIhj7c8Uj/8oSNfC4/yupj8MH15xJBMDQJhqq4YfUXu'
        'atzAG/KPXeJ/xS6+v8P6ug/ID4VN3wEZefybBIWS3x+L1YdHxvMLErtn6e63pzdL'
        '1qNNCgBekgeBA3j2l0aHgdIj/1vYNEFK/oAgJ8ZKmi7hZ0y+lkcTL9N5LO1PCoxP'
        'ru+0JsVK81knCqh/5ydtA5yvKfEBeXCZK1aw5CvkS5wDEfwKzrCQS6T3dOdU5pTt'
        'NrPuPmdTI+fVQD4tXP8IVlvclFV6Eot/hjRe1qU+7lK8e9Lkl0vjsXpyS1HSvP2k'
        '9SeuZxbk3kvd9deukT6+HFIrmQT8olIakPpliJ+GUiGlx3f8MJQKqQY/rOOnUTru'
        'RrvR0I9DpZyiVpMvaVQUWUZE+bEokD5s1Jp24nyG5b1xfvFGAi/y8523/FhUSE+e'
        'fJKfihLZalB18UtJivtn+c4nv5SoxF3VkR/sZ6JIYo+z5Af6kSgLcEZn0eR7+Imo'
        'k8hBG1OzCnPunt05vbN/IuVj+T8PdEQj'),
    ('ONLINE', 1): (74, 14, 14,  # LiberationSans-Regular.ttf
        'eNp9k79LAmEcxh/zgiAaDKlJ2qJ/oEEoIyKHMEqQaJDobyilpcGpIYQOnPoxt/UD'
        'DQmKwoZoqbyoJYSKHCoMCjO04L75ej88r3vfZ7nn7vPwGe7lBeCK7BVrH/lVH1ii'
        'VO1vFBTy7C0BPQN06IDNeAFvjsrp1JZC1XnNRMdCUyu+kPV0wp2j7W5GgiU11Jie'
        'UVRk4mBglk5dWguohTYGpx5fPQITBwNZGjHqEQUYnJikdYGJg4H3b8moi7TEYAj7'
        'qp9v4mBI9GD2CK1pU9/XjSQwWbGRBNzqk2maoaQ2RYziApMVnye1BIGXnw5jG6cF'
        'fSoplT6ByQkDuwwZf3xQn8KvpnHPNTlhIESX7VobUhVzig0K3/JNDrieDB30sOdY'
        '6Xe4OfW8Pd8JTP9xPV1ZqmRSm1dUDqM5xRyR9TqMtprsWJbH2dfpnWLt83qlF1YT'
        'Tsh6zDGbyYaJlv8AShRP4A=='),
    ('www.qelmarch.example', 1): (210, 19, 15,  # LiberationSans-Regular.ttf
        'eNrtVmtsVFUQni6irUukRvrCahEKPtoYaLUqqWKx4isStSFQHikJGNOkkVgwUpOS'
        'xucqRBu0tcBSK0hdQyLCVkRWSCqmtmnaWpWEkkDZhU27dKUbWvZZ7jhz7z7O3cdN'
        '0Cb+6fyYc+acM9/Md87s7AWYDDFh9o05GDEXJk1uOPoUoylGkxzd/gfr0/g86XK8'
        'omGtVRxe6PE49qYO/07TjAarf+T7h4OYrZi6y+HuLLq13j7eUcBHiw45/Rf2z5H3'
        '0y2e5QCZRvu1/k03MaO5b5332WqTwomEwUqlVraPXi8WEWLQD2GW0eE7UxliFPZv'
        'kW4HSMexj2hnl2TSsDLkwI9P2N/esK/d3QWQdsFlWFtz0btEwWxBy7ZFFR6r2VBY'
        'Njo8HaDQY6999cOrjjsA9uGBozX5kHbJtXOzGY3MqLl365s2LA8REsC+wFKAMvxE'
        'hRCDbsIuw+Li47hRiR7xX4MvAqwMNP9GqAN9WpYS+Ud8hHQjdpIKPETTu652K5hG'
        'bCTzWzxIuh4XA1T2PEnTKqwC2Is/6WS3ZaTbMI8On6KsCvBwiJEANmPw7C1620CK'
        'CiEG3YT8lDO9g0r0iH+GtB2gqXddQA9ZaNCy5MA6z3keCohR0khPJssxnBFkRFcL'
        '78nVWYllSqLTk5fiDs5nNRlJThtX2dySWbTwEi9MdAcJiWBQItVtv/4YRCFEoZtw'
        'OW9bMIuji/79dNsD9TnksBqXalosd6KFh2RilIEheSDI6H7aqcMS0htxFel17aO8'
        'Xc/5FJI9G49HOkMeD66/Qr8iAQygwev/WF4WEaLQTXgfn2jBRRxd9N8R0M/Gl8H2'
        'Luwev1nTYpmPR+RR6oRc7HtWkdQgo1w5ZnEo5gfYvX7JoxuUfHhvHpqjel2YkQjG'
        'JYD5vBqDIKCb8G4+0kAcKbro/wyWrpFmQWs7nP0BNC2WbOWab5PfqE/VP6NjJrtt'
        'VEGEEc5Hj6cSMRLBQNcx7PyF6jMWQcWIHw2+xgeVN4r4p3jrjH9SbXrvwde1LZZp'
        'PisPT3BnGPGkyl0qAaM5+J1yz+F84LKT2gHcW5UXw0gEgy24cj1ugjgIKkav8GYX'
        'psnRRf8Tx859DpCPO+XCTGwlL5xHKyfxKdIH5V6H7zPGkDk+oxSpl2YLL2FTmNEe'
        '7rXwDRaIjBRcAWyBmwri5LX5cRBUjNpoukA6E+x1EX/YOoYrqNn8PSbffmIrH3+m'
        'lWWSy1DdZnETo3QrNlfUWP1Px2cEZmxa9c6V5wIXy/VBAtlDgc+2mPErVdUpuBEw'
        'Xcd4DqXq/VUXi6BiZDG/VjnITZSjC8lAISL/eR7BPaBpKZFhRb/P+eXMCWIEmY22'
        'wOjhogRVB2kHLrtOFMO2saHM0EdPzn6H/1z1tDiMImCb8Q22a7E6FkHFKPdTu+90'
        'ReibIZLMvxOZ0f8qk/15OsVoitF/YPQPMbd8nA=='),
}
